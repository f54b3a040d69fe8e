// The appeal panel's secretariat receives an appeal as a clerk does it:
// logs on to the panel, "Distribuir Recurso", finds the Vila Quiraz
// small-claims case by its unique number, picks a leaf class, leaves out
// the judge proposed (who judged the case and sits in the first panel) and
// distributes, all with the panel profile's own database rights, and is
// offered the new appeal's hearing.

#include <gtest/gtest.h>

#include <QAction>
#include <QListWidget>
#include <QTreeWidget>
#include <memory>

#include "distribution/FormExcluirJuizDistribuicao.h"
#include "distribution/InstalacaoDistribuicao.h"
#include "framework/AmbienteFormularios.h"
#include "framework/ArvoreClasses.h"
#include "intake/ExclusaoJuizRecurso.h"
#include "intake/FormBuscaProcessoJE.h"
#include "intake/FormReceberRecurso.h"
#include "intake/FormResultadoDistribuicao.h"
#include "movements/FormCadastrarAudiencia.h"
#include "platform/db/Query.h"
#include "records/BuscaProcesso.h"
#include "shell/FormPrincipal.h"
#include "shell/Inicializacao.h"
#include "support/AmbientePeticao.h"
#include "support/MensagensRoteiro.h"
#include "support/ProgramaTeste.h"

namespace {

class RecursoPontaAPonta : public ProgramaTeste {
  protected:
    // The panel's unit.
    const char* Unidade() const override { return "71"; }

    void SetUp() override {
        ProgramaTeste::SetUp();
        if (HasFatalFailure()) return;
        // As the program's start installs it.
        exclusaoAnterior_ = ExclusaoJuizRecurso::SelecionarJuizExcluido;
        InstalarAberturasDistribuicao();
    }

    void TearDown() override {
        principal.reset();
        ExclusaoJuizRecurso::SelecionarJuizExcluido = exclusaoAnterior_;
        ProgramaTeste::TearDown();
    }

    void Entrar() { ProgramaTeste::Entrar(QStringLiteral("recursal")); }

  private:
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
