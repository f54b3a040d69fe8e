#include "shell/Inicializacao.h"

#include <QDateTime>
#include <QFile>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTranslator>
#include <QWidget>
#include <exception>
#include <memory>

#include "distribution/InstalacaoDistribuicao.h"
#include "intake/AudienciaAposDistribuicao.h"
#include "intake/FormCadastrarProcesso.h"
#include "movements/FormCadastrarAudiencia.h"
#include "movements/FormEnviarProcesso.h"
#include "movements/FormMovimentarProcessoCNJ.h"
#include "platform/Mensagens.h"
#include "platform/RodaDoMouse.h"
#include "platform/Sistema.h"
#include "platform/db/ErroBanco.h"
#include "records/FormResumoProcesso.h"
#include "records/InstalacaoRegistros.h"
#include "shell/EscolhasPenal.h"
#include "shell/FormLogon.h"
#include "shell/FormPrincipal.h"
#include "shell/FormSplash.h"
#include "shell/InstalacaoCertidoes.h"
#include "shell/LancadorFichaProcesso.h"
#include "shell/LancadoresRelatorios.h"

AplicacaoLumora::AplicacaoLumora(int& argc, char** argv) : QApplication(argc, argv) {
    // Qt's own dialogs (files, printers, the buttons of a message box) speak
    // the clerks' language, as the program's own texts do.
    auto* traducao = new QTranslator(this);
    if (traducao->load(QLocale(QLocale::Portuguese, QLocale::Brazil), QStringLiteral("qtbase"),
                       QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(traducao);
    // The wheel changes only the value the clerk is editing.
    installEventFilter(new TRodaSoComFoco(this));
    // The case records sit above the base forms that open them.
    InstalarAberturasRegistros();
    // The summary prints the case sheet of the reports layer.
    InstalarImpressaoFichaProcesso();
    // The case query prints a party's or a lawyer's cases.
    InstalarRelatoriosConsulta();
    // An appeal's intake asks which judge to leave out of the draw.
    InstalarAberturasDistribuicao();
    // The penal-execution loops choose with the penal choosers.
    InstalarEscolhasPenal();
    // The certificates' text and emission use the document form and the preview.
    InstalarCertidoes();
    // Both petition forms offer the new case's hearing with the hearing form.
    AudienciaAposDistribuicao::AbrirAudiencia = [](QWidget* dono, int processoId, int comarcaId) {
        auto audiencia = TFormModelo::Criar<TFormCadastrarAudiencia>(dono);
        audiencia->AbrirProcesso(processoId);
        audiencia->intMunicipioComarcaId->setText(QString::number(comarcaId));
        audiencia->AbertaAposDistribuicao = true;
        audiencia->exec();
    };
    // The registration hub sends its case with the send form, which sits above it.
    TFormCadastrarProcesso::AbrirEnvioProcesso = AbrirEnvioDoProcesso;
    // The summary moves its case with the movement form, which sits above it.
    TFormResumoProcesso::CriarMovimentacao = [](QWidget* dono) -> QDialog* {
        return TFormModelo::Criar<TFormMovimentarProcessoCNJ>(dono).release();
    };
}

bool AplicacaoLumora::notify(QObject* receptor, QEvent* evento) {
    try {
        return QApplication::notify(receptor, evento);
    } catch (const ErroBanco& erro) {
        TratarExcecaoNaoTratada(erro.mensagem());
    } catch (const std::exception& erro) {
        TratarExcecaoNaoTratada(QString::fromUtf8(erro.what()));
    } catch (...) {
        TratarExcecaoNaoTratada(QStringLiteral("Erro desconhecido."));
    }
    return false;
}

QString TextoExcecao(const QString& mensagem, const QString& form, const QString& controle) {
    return mensagem + QStringLiteral("\n") + QStringLiteral("\n") + QStringLiteral("Form: ") +
           form + QStringLiteral("\n") + QStringLiteral("Controle: ") + controle;
}

void TratarExcecaoNaoTratada(const QString& mensagem) {
    QWidget* form = QApplication::activeModalWidget();
    if (!form) form = QApplication::activeWindow();
    QWidget* controle = QApplication::focusWidget();
    const QString texto = TextoExcecao(mensagem, form ? form->objectName() : QString(),
                                       controle ? controle->objectName() : QString());

    // Logged first, so that the record stays even if showing it fails.
    QFile log(Sistema::ArquivoLogErros());
    if (log.open(QIODevice::Append | QIODevice::Text)) {
        log.write(
            QStringLiteral("[%1] %2\n\n")
                .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                     texto)
                .toUtf8());
    }
    MensagemErro(texto);
}

bool IniciarSessao(TFormPrincipal& principal, const DadosLogon& dados) {
    principal.DefinirPainelStatus(1, QStringLiteral("Login: ") + dados.Login);
    principal.AssumirSessao(dados, -1);
    try {
        principal.MostrarProgresso(QStringLiteral("Conectando à base de dados"), 5);
        principal.ConectarSessao();
        principal.MostrarProgresso(QStringLiteral("Conexão realizada"), 10);
    } catch (const ErroBanco& erro) {
        ShowMessage(QStringLiteral("Não foi possível conectar.\r\rMensagem: ") + erro.mensagem());
        return false;
    }
    principal.DefinirPainelStatus(2, QStringLiteral("Servidor de Banco de Dados: ") +
                                         ServidorMostrado(principal.Sessao.Servidor) +
                                         QStringLiteral(" - ") + principal.Sessao.BancoDados);
    return true;
}

bool EfetuarLogon(DadosLogon& dados) {
    TFormLogon logon;
    TFormSplash* splash = FormSplash();
    // The logon box stands alone on the screen; the splash, shown while the
    // box read its units, comes back to report the rest of the start.
    if (splash) splash->hide();
    logon.exec();
    if (logon.NaoLogado) return false;
    dados = logon.Dados;
    if (splash) {
        splash->show();
        QCoreApplication::processEvents();
    }
    return true;
}

int ExecutarPrograma(AplicacaoLumora& aplicacao) {
    auto* splash = new TFormSplash;
    splash->show();
    aplicacao.processEvents();

    DadosLogon dados;
    if (!EfetuarLogon(dados)) {
        LiberarFormSplash();
        return 0;
    }

    TFormPrincipal principal;
    QApplication::setApplicationDisplayName(QStringLiteral("Lumora PG 3"));
    principal.MostrarProgresso(QStringLiteral("Configurando o Lumora PG"), 2);
    if (!IniciarSessao(principal, dados)) {
        LiberarFormSplash();
        return 1;
    }
    // Without a window manager (Xvfb, some kiosks) "maximised" means nothing:
    // take the screen's size ourselves first.
    if (QScreen* tela = QGuiApplication::primaryScreen())
        principal.setGeometry(tela->availableGeometry());
    principal.showMaximized();
    return aplicacao.exec();
}
