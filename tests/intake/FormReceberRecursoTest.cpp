// The appeal panel receives an appeal from a small-claims case of Vila
// Quiraz: the origin shown, a leaf class of the panel's competence chosen,
// a judge left out of the draw, the case distributed with the origin's
// number, parties and lawyer, and where it came from kept.

#include <gtest/gtest.h>

#include <QListWidget>
#include <QRadioButton>
#include <QTreeWidget>

#include "distribution/FormExcluirJuizDistribuicao.h"
#include "distribution/InstalacaoDistribuicao.h"
#include "framework/ArvoreClasses.h"
#include "intake/AudienciaAposDistribuicao.h"
#include "intake/ExclusaoJuizRecurso.h"
#include "intake/FormReceberRecurso.h"
#include "intake/FormResultadoDistribuicao.h"
#include "support/AmbientePeticao.h"
#include "support/ConexaoPerfil.h"

namespace {

constexpr int kVilaQuiraz = 2101;
constexpr int kTurma = 2110;
// The small-claims judge of Vila Quiraz, who judged case 7101 and sits in
// the first panel (court 71); the judge of the second panel (court 72).
constexpr int kJuizaJuizado = 12;
constexpr int kJuizaSegundaTurma = 7102;

// The panel's distribution login, in the appeal panel's vocabulary.
class FormReceberRecursoTest : public AmbientePeticao<TFormReceberRecurso> {
  protected:
    void EntrarNoPerfil() override { EntrarComo(UsuarioRecursal()); }

    void SetUp() override {
        AmbientePeticao::SetUp();
        if (HasFatalFailure()) return;
        sessao->ComarcaId = kTurma;
        sessao->ObterConfProcesso().SetModo(2);
        exclusaoAnterior_ = ExclusaoJuizRecurso::SelecionarJuizExcluido;
        InstalarAberturasDistribuicao();
        // The hearing form, as the shell installs it, records the cases it opens on.
        AudienciaAposDistribuicao::AbrirAudiencia = [this](QWidget*, int processo, int comarca) {
            audiencias.append({processo, comarca});
        };
    }

    void TearDown() override {
        AudienciaAposDistribuicao::AbrirAudiencia = nullptr;
        ExclusaoJuizRecurso::SelecionarJuizExcluido = exclusaoAnterior_;
        AmbientePeticao::TearDown();
    }

    QList<QPair<int, int>> audiencias;

    decltype(ExclusaoJuizRecurso::SelecionarJuizExcluido) exclusaoAnterior_;

    // The form on the origin case, shown as the menu shows it; `acao` runs
    // while it is on screen.
    void Receber(int processo, const std::function<void(TFormReceberRecurso*)>& acao) {
        form = TFormModelo::Criar<TFormReceberRecurso>();
        bool mostrado = false;
        AoAbrirModal<TFormReceberRecurso>([&](TFormReceberRecurso* f) {
            mostrado = true;
            acao(f);
            if (f->isVisible()) f->Close();
        });
        form->AbrirProcessoOrigem(processo, kVilaQuiraz);
        ASSERT_TRUE(mostrado);
    }

    // The class searched by its code, as the clerk types it.
    static void PesquisarCodigo(TFormReceberRecurso* f, int classe) {
        f->rbCodigo->setChecked(true);
        f->rbCodigoClick();
        f->strValor->setText(QString::number(classe));
        f->btnPesquisarClick();
    }

    // Leaves out the judge of that name in the judge list (0: nobody),
    // after reading the judge it proposed.
    void ExcluirJuiz(int juiz, int* proposto) {
        AoAbrirModal<TFormExcluirJuizDistribuicao>([=, this](TFormExcluirJuizDistribuicao* lista) {
            *proposto = lista->JuizExcluido;
            const QString nome =
                Valor(QStringLiteral("select strJuiz from tblJuiz where intJuizId = %1").arg(juiz))
                    .toString();
            const auto itens = lista->ListaJuizes->findItems(nome, Qt::MatchExactly);
            ASSERT_EQ(itens.size(), 1) << nome.toStdString();
            lista->ListaJuizes->setCurrentItem(itens.front());
            lista->ListaJuizesClick();
            lista->SalvarClick();
        });
    }
};

TEST_F(FormReceberRecursoTest, SemProcessoOuComarcaNaoAbre) {
    for (const auto& [processo, comarca] : {std::pair{0, kVilaQuiraz}, std::pair{7101, 0}}) {
        auto f = TFormModelo::Criar<TFormReceberRecurso>();
        f->AbrirProcessoOrigem(processo, comarca);
        EXPECT_FALSE(f->isVisible());
        EXPECT_EQ(f->ProcessoDistribuido, 0);
        EXPECT_EQ(Mensagens(), QStringList{QStringLiteral(
                                   "É necessário informar o processo e o município de origem")});
    }
}

TEST_F(FormReceberRecursoTest, MostraOrigemEExigeUmaClasseFolha) {
    Receber(7101, [&](TFormReceberRecurso* f) {
        // The origin's header, of its own district, and the panel's tree.
        EXPECT_EQ(f->lblNumeroUnico->text(), QStringLiteral("0007101-03.2025.8.26.4112"));
        EXPECT_EQ(f->lblComarca->text(), QStringLiteral("Vila Quiraz"));
        EXPECT_EQ(f->lblCompetencia->text(), QStringLiteral("Juizado Especial Cível"));
        EXPECT_EQ(f->lblCompetenciaImportacao->text(), QStringLiteral("Turma Recursal"));
        EXPECT_EQ(f->Salvar->text(), QStringLiteral("&Distribuir"));
        EXPECT_EQ(f->sqlDadosProcesso->FieldByName("strAdvogadoOrigem").AsString(),
                  QStringLiteral("HELOÍSA BRANDÃO TEIXEIRA"));
        ASSERT_NE(f->Arvore->NoDaDescricao(QStringLiteral(
                      "PROCESSO CÍVEL E DO TRABALHO | RECURSOS | RECURSO INOMINADO CÍVEL")),
                  nullptr);

        // Nothing clicked in the tree: no class.
        f->SalvarClick();
        EXPECT_EQ(Mensagens(), QStringList{QStringLiteral("Você deve selecionar uma classe")});

        // A leaf found by its code is chosen, with its details.
        PesquisarCodigo(f, 460);
        EXPECT_EQ(f->ClasseEscolhidaId, 460);
        EXPECT_EQ(f->strSigla->text(), QStringLiteral("RInomCiv"));
        EXPECT_EQ(f->strDispositivoLegal->text(), QStringLiteral("Lei nº 9.099/1995"));

        // A group selected afterwards keeps the class but is no leaf.
        f->tv1->setCurrentItem(
            f->Arvore->NoDaDescricao(QStringLiteral("PROCESSO CÍVEL E DO TRABALHO | RECURSOS")));
        f->ClasseEscolhida();
        EXPECT_EQ(f->ClasseEscolhidaId, 460);
        f->SalvarClick();
        EXPECT_EQ(
            Mensagens(),
            QStringList{QStringLiteral("Por favor, selecione uma Classe CNJ válida na árvore!")});
        EXPECT_TRUE(f->isVisible());
    });
    EXPECT_EQ(form->ProcessoDistribuido, 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblProcesso where intMunicipioComarcaId "
                                    "= 2110")),
              0);
}

// The values the distribution receives: the server's clock, the class's
// classification, the origin's registered people and where it came from.
TEST_F(FormReceberRecursoTest, EntradaLevaOsDadosDaOrigem) {
    Receber(7101, [&](TFormReceberRecurso* f) {
        PesquisarCodigo(f, 1689);
        const EntradaDistribuicao e = f->EntradaDoRecurso(kJuizaJuizado);
        EXPECT_FALSE(e.Abertura.isValid());
        EXPECT_EQ(e.ClasseCNJId, 1689);
        EXPECT_EQ(e.ClassificacaoID, 1);
        EXPECT_EQ(e.CompetenciaId, 50);
        EXPECT_EQ(e.MunicipioComarcaID, kTurma);
        EXPECT_EQ(e.intParteAutorId, std::optional<int>(7101));
        EXPECT_EQ(e.intParteReuId, std::optional<int>(7102));
        EXPECT_EQ(e.intAdvogadoAutorId, std::optional<int>(7101));
        EXPECT_EQ(e.AdvogadoParteAtiva, QStringLiteral("HELOÍSA BRANDÃO TEIXEIRA"));
        EXPECT_TRUE(e.ComarcaOrigem);
        EXPECT_EQ(e.ProcessoIDOriginal, QStringLiteral("7101"));
        EXPECT_EQ(e.MunicipioComarcaIDOriginal, kVilaQuiraz);
        EXPECT_EQ(e.strNumeroUnico, QStringLiteral("0007101-03.2025.8.26.4112"));
        EXPECT_EQ(e.JuizExcluidoId, kJuizaJuizado);
    });
}

// On the panel: a leaf class, the proposed judge (or another) left out, the
// appeal distributed. The new case keeps the origin's number, links the
// origin's people, records where it came from, and never lands in a court
// of the judge left out.
TEST_F(FormReceberRecursoTest, DistribuiForaDaTurmaDoJuizExcluido) {
    struct Caso {
        int origem;
        int proposto;  // the judge of the origin's judgment, 0 when not judged
        int excluido;
        int vara;             // the only panel court without that judge
        const char* pessoas;  // author, defendant and lawyer of the origin
    };
    for (const Caso caso :
         {Caso{7101, kJuizaJuizado, kJuizaJuizado, 72, "7101|7102|HELOÍSA BRANDÃO TEIXEIRA"},
          Caso{7102, 0, kJuizaSegundaTurma, 71, "7103|7104"}}) {
        SCOPED_TRACE(caso.origem);
        const QString numero =
            Valor(QStringLiteral("select strNumeroUnico from tblProcesso where intProcessoId = %1 "
                                 "and intMunicipioComarcaId = 2101")
                      .arg(caso.origem))
                .toString();
        int proposto = -1;
        int novo = 0;
        audiencias.clear();
        // No protocol printed; the hearing scheduled for the first appeal only.
        const bool audiencia = caso.origem == 7101;
        mensagens.Responder(Resposta::Nao);
        mensagens.Responder(audiencia ? Resposta::Sim : Resposta::Nao);
        Receber(caso.origem, [&](TFormReceberRecurso* f) {
            PesquisarCodigo(f, 460);
            ExcluirJuiz(caso.excluido, &proposto);
            AoAbrirModal<TFormResultadoDistribuicao>([&](TFormResultadoDistribuicao* r) {
                novo = r->intProcessoId->text().toInt();
                r->Close();
            });
            f->SalvarClick();
            EXPECT_FALSE(f->isVisible());
        });
        // The result form's own question when it closes, then the hearing's.
        EXPECT_EQ(Mensagens(),
                  (QStringList{QStringLiteral("Deseja imprimir o protocolo?"),
                               QStringLiteral("Deseja cadastrar audiência para esse recurso?")}));
        const QList<QPair<int, int>> esperadas =
            audiencia ? QList<QPair<int, int>>{{novo, kTurma}} : QList<QPair<int, int>>{};
        EXPECT_EQ(audiencias, esperadas);
        EXPECT_EQ(proposto, caso.proposto);
        ASSERT_GT(novo, 0);
        EXPECT_EQ(form->ProcessoDistribuido, novo);

        const QString onde =
            QStringLiteral(" where intProcessoId = %1 and intMunicipioComarcaId = 2110").arg(novo);
        EXPECT_EQ(Valor(QStringLiteral("select strNumeroUnico from tblProcesso") + onde).toString(),
                  numero);
        EXPECT_EQ(
            Valor(QStringLiteral("select concat_ws('|', intCompetenciaId, intClasseCNJId, "
                                 "intParteAutorId, intParteReuId, "
                                 "nullif(strAdvogadoParteAtiva, ''), "
                                 "to_char(dtaAbertura, 'YYYY-MM-DD HH24:MI')) from tblProcesso") +
                  onde)
                .toString(),
            QStringLiteral("50|460|") + QString::fromUtf8(caso.pessoas) +
                QStringLiteral("|2026-12-16 10:00"));
        EXPECT_EQ(Valor(QStringLiteral("select concat_ws('|', intNumeroProcesso, "
                                       "intMunicipioComarcaOrigemId) from tblProcessoOrigem") +
                        onde)
                      .toString(),
                  QStringLiteral("%1|2101").arg(caso.origem));
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from viewProcesso") + onde +
                         QStringLiteral(" and intVaraId = %1").arg(caso.vara)),
                  1);
    }
    // The origin's lawyer acts for the appellant, linked, not registered again.
    EXPECT_EQ(Contar(QStringLiteral(
                  "select count(*) from tblProcessoParteAdvogado a join tblProcessoParte pp on "
                  "pp.intProcessoParteId = a.intProcessoParteId where pp.intMunicipioComarcaId = "
                  "2110 and pp.intParteId = 7101 and a.intAdvogadoId = 7101")),
              1);
    EXPECT_EQ(Contar(QStringLiteral(
                  "select count(*) from tblParte where strParte = 'CÍCERO VALDEMAR FONTES'")),
              1);
}

// The procedure's refusal is told with its number, and the form closes.
TEST_F(FormReceberRecursoTest, RecusaDoProcedimentoFechaOFormulario) {
    // The origin's number is taken in the panel already.
    ExecutarAdmin(QStringLiteral(
        "insert into tblProcesso (intProcessoId, intMunicipioComarcaId, intNSequencial, intNDV, "
        "intNAno, intNUnidadeOrigemId, strNumeroUnico, dtaAbertura, intCompetenciaId, "
        "intClasseCNJId, intProcessoPrincipalId, intMunicipioId) select 990001, 2110, "
        "intNSequencial, intNDV, intNAno, intNUnidadeOrigemId, strNumeroUnico, now(), 50, 460, 0, "
        "2110 from tblProcesso where intProcessoId = 7103 and intMunicipioComarcaId = 2101"));
    const int antes = Contar(QStringLiteral("select count(*) from tblProcesso"));
    Receber(7103, [&](TFormReceberRecurso* f) {
        PesquisarCodigo(f, 417);
        ExclusaoJuizRecurso::SelecionarJuizExcluido = [](QWidget*, int, int) { return 0; };
        f->SalvarClick();
        EXPECT_FALSE(f->isVisible());
    });
    const QStringList textos = Mensagens();
    ASSERT_EQ(textos.size(), 1);
    EXPECT_TRUE(textos.front().startsWith(
        QStringLiteral("Não foi possível distribuir o processo!\rErro N.:10\r")))
        << textos.front().toStdString();
    EXPECT_TRUE(textos.front().endsWith(QStringLiteral("\r Por favor, tente novamente.")));
    EXPECT_EQ(form->ProcessoDistribuido, 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblProcesso")), antes);
    // Nothing distributed: no hearing offered.
    EXPECT_TRUE(audiencias.isEmpty());
}

}  // namespace
