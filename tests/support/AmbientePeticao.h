#pragma once

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "admin/ArvoreAssuntos.h"
#include "framework/AmbienteFormularios.h"
#include "framework/dmXML.h"
#include "intake/AbaPeticaoCustas.h"
#include "intake/AbaPeticaoDistribuicao.h"
#include "intake/FormCadastrarPeticaoInicial.h"
#include "intake/FormResultadoDistribuicao.h"
#include "intake/PaginaPeticaoClassificacao.h"
#include "intake/PaginaPeticaoGeral.h"
#include "intake/PaginasPeticaoCartaInquerito.h"
#include "intake/PainelOrigemPeticao.h"
#include "intake/PartesPeticao.h"

// The server's clock of the test database stopped at that moment
// ("yyyy-mm-dd hh:mm"), as the administrator sets it.
inline QString SqlRelogioParado(const char* momento) {
    return QStringLiteral(
               "create or replace function getdate() returns timestamp language sql stable"
               " as $$ select timestamp '%1' $$")
        .arg(QLatin1String(momento));
}

// The session of an initial-petition form: its own reference-table cache and
// installation file (the court's unique-number codes, segment 8 and court
// 26), both named by the environment only for the test's life, the server's
// clock on a Wednesday morning within office hours, the session logged on as
// the profile whose menu opens the form (the distribution desk's, unless the
// fixture's EntrarNoPerfil says otherwise) and the district's reference tables as
// that profile reads them. The form is opened by Abrir(), once the test has
// set what the form reads when it is made.
template <typename Formulario = TFormCadastrarPeticaoInicial>
class AmbientePeticao : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(pasta_.isValid());
        cacheAnterior_ = qgetenv("LUMORAPG_CACHE_DIR");
        instalacaoAnterior_ = qgetenv("LUMORAPG_INSTALACAO");
        qputenv("LUMORAPG_CACHE_DIR", pasta_.filePath(QStringLiteral("xml")).toUtf8());
        qputenv("LUMORAPG_INSTALACAO", ArquivoInstalacao().toUtf8());
        Instalar(QStringLiteral("unicos/SegmentoJustica"), QStringLiteral("8"));
        Instalar(QStringLiteral("unicos/CodigoTribunal"), QStringLiteral("26"));
        FixarRelogio("2026-12-16 10:00");
        EntrarNoPerfil();
        if (HasFatalFailure()) return;
        new TdmXML(janela.get(), sessao->Conexao, sessao->ComarcaId, QStringLiteral("3.0.0"));
    }

    void TearDown() override {
        form.reset();
        qputenv("LUMORAPG_CACHE_DIR", cacheAnterior_);
        qputenv("LUMORAPG_INSTALACAO", instalacaoAnterior_);
        AmbienteFormularios::TearDown();
    }

    // The profile the session logs on as: the pre-distribution menu's, which
    // receives the initial petitions.
    virtual void EntrarNoPerfil() { EntrarComo(kDistribuidor); }

    // One more setting of the installation file (before Abrir).
    void Instalar(const QString& chave, const QString& valor) {
        QSettings instalacao(ArquivoInstalacao(), QSettings::IniFormat);
        instalacao.setValue(chave, valor);
    }

    void FixarRelogio(const char* momento) { ExecutarAdmin(SqlRelogioParado(momento)); }

    void Abrir() {
        form = TFormModelo::Criar<Formulario>();
        form->show();
    }

    // Competence and class as the clerk chooses them: the code typed and
    // left, then the class searched by its code; and the case's subject
    // (civil liability, compensation) picked in its tree.
    void Classificar(int competencia, int classe) {
        form->Classificacao->intCompetenciaId->setText(QString::number(competencia));
        form->Classificacao->intCompetenciaIdExit();
        form->Classificacao->rbCodigo->setChecked(true);
        form->Classificacao->rbCodigoClick();
        form->Classificacao->strValor->setText(QString::number(classe));
        form->Classificacao->btnPesquisarClick();
        if (QTreeWidgetItem* assunto =
                form->Classificacao->ArvoreAssuntos->NoDoAssunto(kAssuntoTeste))
            form->Classificacao->tvAssuntos->setCurrentItem(assunto);
    }

    // A subject of the last level of the demonstration's subject tree.
    static constexpr int kAssuntoTeste = 10439;

    // A new petition with legal aid (or without), both parties by name and a
    // lawyer without registration, the district's seat as its term,
    // classified and past the classification tab.
    void Preparar(int competencia, int classe, bool assistencia = true) {
        form->InserirClick();
        form->Geral->bolAssistenciaJudiciaria->setChecked(assistencia);
        form->Geral->Partes->bolAdvogadoNaoCadastrado->setChecked(true);
        form->Geral->Partes->strAdvogadoParteAtiva->setText(
            QStringLiteral("ADVOGADA SEM CADASTRO"));
        form->Geral->Partes->strParteAtiva->setText(QStringLiteral("AUTORA DA SILVA"));
        form->Geral->Partes->strPartePassiva->setText(QStringLiteral("RÉU DE SOUZA"));
        form->Geral->IntMunicipioTermoId->SetLookupValue(QString::number(sessao->ComarcaId));
        ASSERT_FALSE(form->Geral->IntMunicipioTermoId->currentText().isEmpty());
        form->SBProcessoClick();
        Classificar(competencia, classe);
        form->SBClassificacaoClick();
    }

    // The type of distribution typed by its id and left.
    void EscolherTipo(int tipo) {
        form->Distribuicao->lkpTipoDistribuicaoId->setText(QString::number(tipo));
        form->Distribuicao->lkpTipoDistribuicaoIdExit();
    }

    // "Distribuir" expecting a success: the result form is read and closed;
    // 0 when none showed.
    int Distribuir() {
        int novo = 0;
        AoAbrirModal<TFormResultadoDistribuicao>([&novo](TFormResultadoDistribuicao* resultado) {
            novo = resultado->intProcessoId->text().toInt();
            resultado->Close();
        });
        form->SalvarClick();
        return novo;
    }

    // The messages shown since the last call, which are then forgotten.
    QStringList Mensagens() {
        const QStringList textos = mensagens.Textos();
        mensagens.Limpar();
        return textos;
    }

    int Ativa() const { return form->PagPeticaoInicial->currentIndex(); }

    FormCriado<Formulario> form;

  private:
    QString ArquivoInstalacao() const { return pasta_.filePath(QStringLiteral("instalacao.ini")); }

    QTemporaryDir pasta_;
    QByteArray cacheAnterior_;
    QByteArray instalacaoAnterior_;
};
