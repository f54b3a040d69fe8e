// The appeal panel's secretariat receives an appeal as a clerk does it:
// logs on to the panel, "Distribuir Recurso", finds the Vila Quiraz
// small-claims case by its unique number, picks a leaf class, leaves out
// the judge proposed (who judged the case and sits in the first panel) and
// distributes, all with the panel profile's own database rights, and is
// offered the new appeal's hearing.

#include <gtest/gtest.h>

#include <QAction>
#include <QListWidget>
#include <QSettings>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <memory>

#include "distribution/FormExcluirJuizDistribuicao.h"
#include "distribution/InstalacaoDistribuicao.h"
#include "framework/AmbienteFormularios.h"
#include "intake/ArvoreClasses.h"
#include "intake/ExclusaoJuizRecurso.h"
#include "intake/FormBuscaProcessoJE.h"
#include "intake/FormReceberRecurso.h"
#include "intake/FormResultadoDistribuicao.h"
#include "movements/FormCadastrarAudiencia.h"
#include "platform/db/Query.h"
#include "records/BuscaProcesso.h"
#include "shell/FormLogon.h"
#include "shell/FormPrincipal.h"
#include "shell/Inicializacao.h"
#include "support/AmbientePeticao.h"
#include "support/BancoTeste.h"
#include "support/MensagensRoteiro.h"

namespace {

class RecursoPontaAPonta : public BancoTeste {
  protected:
    void SetUp() override {
        BancoTeste::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(pasta.isValid());
        for (const char* variavel :
             {"LUMORAPG_REGISTRO", "LUMORAPG_INSTALACAO", "XDG_DATA_HOME", "LUMORAPG_CACHE_DIR"})
            anteriores_.append({variavel, qgetenv(variavel)});
        qputenv("LUMORAPG_REGISTRO", pasta.filePath(QStringLiteral("registro.ini")).toUtf8());
        qputenv("LUMORAPG_INSTALACAO", pasta.filePath(QStringLiteral("instalacao.ini")).toUtf8());
        qputenv("XDG_DATA_HOME", pasta.path().toUtf8());
        qputenv("LUMORAPG_CACHE_DIR", pasta.filePath(QStringLiteral("xml")).toUtf8());
        QSettings registro(pasta.filePath(QStringLiteral("registro.ini")), QSettings::IniFormat);
        registro.setValue(QStringLiteral("3.0/Servidor"), Servidor());
        registro.setValue(QStringLiteral("3.0/Database"), Banco());
        // The panel's unit.
        registro.setValue(QStringLiteral("3.0/ComarcaPadrao"), QStringLiteral("71"));
        registro.sync();
        QSettings instalacao(pasta.filePath(QStringLiteral("instalacao.ini")),
                             QSettings::IniFormat);
        instalacao.setValue(QStringLiteral("logon/login"), ParametrosLogon().login);
        instalacao.setValue(QStringLiteral("logon/senha"), ParametrosLogon().senha);
        instalacao.setValue(QStringLiteral("unicos/SegmentoJustica"), QStringLiteral("8"));
        instalacao.setValue(QStringLiteral("unicos/CodigoTribunal"), QStringLiteral("26"));
        instalacao.sync();
        ExecutarAdmin(SqlRelogioParado("2026-12-16 10:00"));
        // As the program's start installs it.
        exclusaoAnterior_ = ExclusaoJuizRecurso::SelecionarJuizExcluido;
        InstalarAberturasDistribuicao();
    }

    void TearDown() override {
        principal.reset();
        ExclusaoJuizRecurso::SelecionarJuizExcluido = exclusaoAnterior_;
        for (const auto& [variavel, valor] : anteriores_) qputenv(variavel, valor);
        BancoTeste::TearDown();
    }

    void Entrar() {
        TFormLogon logon;
        logon.Login->setText(QStringLiteral("recursal"));
        logon.Senha->setText(QStringLiteral("lumora"));
        logon.Image2Click();
        ASSERT_FALSE(logon.NaoLogado) << mensagens.Textos().join(u'|').toStdString();
        principal = std::make_unique<TFormPrincipal>();
        ASSERT_TRUE(IniciarSessao(*principal, logon.Dados))
            << mensagens.Textos().join(u'|').toStdString();
        ASSERT_TRUE(principal->AplicarSeguranca()) << mensagens.Textos().join(u'|').toStdString();
        mensagens.Limpar();
    }

    QVariant Valor(const QString& sql) {
        Query consulta(Admin(), sql);
        consulta.Open();
        return consulta.RecordCount() ? consulta.Fields(0).Value() : QVariant();
    }

    QTemporaryDir pasta;
    MensagensRoteiro mensagens;
    std::unique_ptr<TFormPrincipal> principal;

  private:
    QList<QPair<const char*, QByteArray>> anteriores_;
    decltype(ExclusaoJuizRecurso::SelecionarJuizExcluido) exclusaoAnterior_;
};

TEST_F(RecursoPontaAPonta, TurmaRecebeRecursoDoJuizadoEExcluiAJuizaDoJulgamento) {
    Entrar();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(principal->Sessao.ComarcaId, 2110);
    QAction* item = principal->ItemMenu("DistribuirRecurso");
    ASSERT_TRUE(item->isVisible());
    ASSERT_TRUE(item->isEnabled());

    int proposto = -1;
    int novo = 0;
    QString audienciaAberta;
    QStringList avisos;
    AoAbrirModal<TFormBuscaProcessoJE>([&](TFormBuscaProcessoJE* busca) {
        busca->BuscaProcesso->SetModoNumeracao(TBuscaProcesso::ModoNumeroUnico);
        const char* partes[] = {"0007101", "03", "2025", "8", "26", "4112"};
        TEdit* edits[] = {busca->edtNumero, busca->edtDV, busca->edtAno,
                          busca->edtJ,      busca->edtTR, busca->edtSequencial};
        for (int i = 0; i < 6; ++i) edits[i]->setText(QString::fromLatin1(partes[i]));
        busca->btPesquisar->click();
        EXPECT_EQ(busca->lbQtProcessos->text(), QStringLiteral("1 ocorrências"));

        AoAbrirModal<TFormReceberRecurso>([&](TFormReceberRecurso* recurso) {
            EXPECT_EQ(recurso->windowTitle(), QStringLiteral("Receber Recurso"));
            EXPECT_EQ(recurso->lblNumeroUnico->text(), QStringLiteral("0007101-03.2025.8.26.4112"));
            // "&Distribuir" before any class is clicked.
            recurso->Salvar->click();
            avisos += mensagens.Textos();
            mensagens.Limpar();

            // A leaf clicked in the tree.
            recurso->tv1->setCurrentItem(recurso->Arvore->NoDaDescricao(QStringLiteral(
                "PROCESSO CÍVEL E DO TRABALHO | RECURSOS | RECURSO INOMINADO CÍVEL")));
            recurso->Arvore->ArvoreClick();
            ASSERT_EQ(recurso->ClasseEscolhidaId, 460);

            // The judge proposed is left out.
            AoAbrirModal<TFormExcluirJuizDistribuicao>([&](TFormExcluirJuizDistribuicao* lista) {
                proposto = lista->JuizExcluido;
                EXPECT_GT(lista->ListaJuizes->currentRow(), 0);
                lista->Salvar->click();
            });
            AoAbrirModal<TFormResultadoDistribuicao>([&](TFormResultadoDistribuicao* resultado) {
                novo = resultado->intProcessoId->text().toInt();
                resultado->Close();
            });
            // The new appeal's hearing, offered once the result is read.
            AoAbrirModal<TFormCadastrarAudiencia>([&](TFormCadastrarAudiencia* audiencia) {
                audienciaAberta = audiencia->intProcessoId->text() + u'|' +
                                  audiencia->intMunicipioComarcaId->text() + u'|' +
                                  (audiencia->AbertaAposDistribuicao ? u'S' : u'N');
                audiencia->reject();
            });
            mensagens.Responder(Resposta::Nao);  // "Deseja imprimir o protocolo?"
            mensagens.Responder(Resposta::Sim);  // the hearing
            recurso->Salvar->click();
        });
        busca->FecharSeEscolhido();
    });
    item->trigger();

    EXPECT_EQ(avisos, QStringList{QStringLiteral("Você deve selecionar uma classe")});
    // The result form's own question when it closes, then the hearing's.
    EXPECT_EQ(mensagens.Textos(),
              (QStringList{QStringLiteral("Deseja imprimir o protocolo?"),
                           QStringLiteral("Deseja cadastrar audiência para esse recurso?")}));
    EXPECT_EQ(proposto, 12);
    ASSERT_GT(novo, 0);
    EXPECT_EQ(audienciaAberta, QStringLiteral("%1|2110|S").arg(novo));
    const QString onde =
        QStringLiteral(" where intProcessoId = %1 and intMunicipioComarcaId = 2110").arg(novo);
    EXPECT_EQ(Valor(QStringLiteral("select strNumeroUnico from tblProcesso") + onde).toString(),
              QStringLiteral("0007101-03.2025.8.26.4112"));
    EXPECT_EQ(Valor(QStringLiteral("select concat_ws('|', intNumeroProcesso, "
                                   "intMunicipioComarcaOrigemId) from tblProcessoOrigem") +
                    onde)
                  .toString(),
              QStringLiteral("7101|2101"));
    // Never in the first panel, where the judge left out sits.
    EXPECT_EQ(Valor(QStringLiteral("select intVaraId from viewProcesso") + onde).toInt(), 72);
}

}  // namespace
