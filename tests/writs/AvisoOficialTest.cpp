// The bailiff's notice of his overdue writs: which writs are overdue (the
// latest step 2 or 102 recorded more whole days ago than the deadline, given
// to him at any time), read on the bailiff's own workstation; the notice
// window with its count and printed list; and the logon that shows it only
// to a bailiff with something overdue.

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <algorithm>

#include "framework/AmbienteFormularios.h"
#include "framework/FormRelatorioBasico.h"
#include "platform/db/Query.h"
#include "platform/relatorio/Relatorio.h"
#include "shell/FormPrincipal.h"
#include "support/EntradaDemonstracao.h"
#include "support/EstacaoTeste.h"
#include "writs/FormAvisoOJ.h"
#include "writs/MandadoDeTeste.h"

namespace {

// Bailiff 1 is the bailiff role's test user; bailiff 7 another one.
class AvisoOficial : public AmbienteFormularios {
  protected:
    // Looks up the user only once the base has set up the database without a fatal failure,
    // because the lookup goes through the Admin connection.
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        oficialUsuario = UsuarioDoPapel(Admin(), QStringLiteral("rolOficialJustica"));
    }

    // Clears the user from whichever bailiff holds it before giving it to bailiff 1, so that one
    // user is not linked to two bailiffs. Call it before creating a notice window, which finds its
    // bailiff through this link.
    void VincularOficial1() {
        ExecutarAdmin(QStringLiteral("update tblOficialJustica set intUsuarioId = null"
                                     " where intUsuarioId = %1;"
                                     " update tblOficialJustica set intUsuarioId = %1"
                                     " where intOficialJusticaId = 1")
                          .arg(oficialUsuario.usuarioId));
    }

    // A writ of case 123 with the deadline, steps and bailiff rows given:
    // each step "situation@days ago hh:mm", each bailiff row "bailiff:S|N".
    int Mandado(int prazo, const QStringList& passos, const QStringList& oficiais) {
        // The insert returns the new number, so it is opened like a query instead of just
        // executed. Steps and bailiffs are then added in the order of the lists.
        Query novo(Admin(), QStringLiteral("insert into tblMandado (intMunicipioComarcaId,"
                                           " intProcessoId, intDocumentoModeloId, intPrazo,"
                                           " intSetorId) values (2101, 123, 8, :prazo, 2)"
                                           " returning intMandadoId"));
        novo.ParamByName("prazo") = prazo;
        novo.Open();
        const int m = novo.FieldByName("intMandadoId").AsInteger();
        // One insert per step keeps the row numbers in the list's order, whatever the dates say.
        // The case with "18@0 08:00" before "2@20 08:00" depends on it: step 2 is the older by
        // date but the last one written.
        for (const QString& passo : passos) {
            // "2@11 23:59" splits into situation 2, 11 days and the time 23:59.
            const QStringList partes = passo.split(u'@');
            const QStringList quando = partes[1].split(u' ');
            // The date is counted from today's midnight and the time added after, so "11 days ago"
            // is the same calendar day at whatever hour the test runs.
            ExecutarAdmin(QStringLiteral("insert into tblMandadoHistorico (intMandadoId,"
                                         " intMunicipioComarcaId, intMandadoHistoricoSituacaoId,"
                                         " dtaMandadoHistorico) values (%1, 2101, %2,"
                                         " current_date - %3 + time '%4')")
                              .arg(m)
                              .arg(partes[0], quando[0], quando[1]));
        }
        // An empty list leaves the writ with no bailiff at all. N marks a bailiff row that is no
        // longer active.
        for (const QString& oficial : oficiais) {
            const QStringList partes = oficial.split(u':');
            ExecutarAdmin(QStringLiteral("insert into tblMandadoOficialJustica (intMandadoId,"
                                         " intMunicipioComarcaId, intOficialJusticaId, bolAtivo)"
                                         " values (%1, 2101, %2, '%3')")
                              .arg(m)
                              .arg(partes[0], partes[1]));
        }
        return m;
    }

    UsuarioPapel oficialUsuario;
};

TEST_F(AvisoOficial, AtrasadosPorPrazoEmDiasInteirosEUltimoPasso) {
    // The counts at the end cover every overdue writ of a bailiff, so the demonstration's own must
    // go first.
    ExecutarAdmin(kApagarMandadosDemonstracao);
    VincularOficial1();
    // A writ is overdue when the days since its last step exceed the deadline: with deadline 10,
    // ten days are still in time, even from 00:00, and eleven are not. `atraso` holds the days
    // since the step, not the days beyond the deadline, so that writ expects 11 and not 1. With
    // deadline 0, a delivery yesterday gives 1 and one today is in time.
    const struct {
        const char* caso;
        int prazo;
        QStringList passos;
        QStringList oficiais;
        int atraso;  // days counted; -1: not overdue
    } casos[] = {
        {"prazo 10, entregue há 10 dias", 10, {"1@12 08:00", "2@10 00:00"}, {"1:S"}, -1},
        {"prazo 10, há 10 dias às 23h59", 10, {"2@10 23:59"}, {"1:S"}, -1},
        {"prazo 10, entregue há 11 dias", 10, {"1@12 08:00", "2@11 23:59"}, {"1:S"}, 11},
        {"enviado à central há 30 dias", 10, {"101@31 09:00", "102@30 10:00"}, {"1:S"}, 30},
        {"prazo 0, entregue ontem", 0, {"2@1 23:59"}, {"1:S"}, 1},
        {"prazo 0, entregue hoje", 0, {"2@0 00:00"}, {"1:S"}, -1},
        {"cumprido depois de entregue", 10, {"2@40 08:00", "18@35 08:00"}, {"1:S"}, -1},
        {"recebido na central", 10, {"102@40 08:00", "103@39 08:00"}, {"1:S"}, -1},
        {"gerado há muito", 10, {"1@90 08:00"}, {"1:S"}, -1},
        // The latest step is the last one written, whatever its date.
        {"entregue depois de cumprido", 10, {"18@0 08:00", "2@20 08:00"}, {"1:S"}, 20},
        {"de outro oficial", 10, {"2@20 08:00"}, {"7:S"}, -1},
        {"dele antes, de outro agora", 10, {"2@20 08:00"}, {"1:N", "7:S"}, 20},
        {"dado a ele duas vezes", 10, {"2@20 08:00"}, {"1:N", "1:S"}, 20},
        {"sem oficial", 10, {"2@20 08:00"}, {}, -1},
    };
    // `esperados` holds the overdue writs alone, while `nomes` holds all of them, so that the ones
    // that must not appear are checked too.
    QMap<int, int> esperados;
    QMap<int, QString> nomes;
    for (const auto& c : casos) {
        const int m = Mandado(c.prazo, c.passos, c.oficiais);
        nomes[m] = QString::fromUtf8(c.caso);
        if (c.atraso >= 0) esperados[m] = c.atraso;
    }

    // Read on the bailiff's own workstation, as his logon reads it.
    EntrarComoPapel(QStringLiteral("rolOficialJustica"));
    // Goes through the session's connection and not Admin's, so the test also shows that the
    // bailiff's role may run the function.
    Query lista(sessao->Conexao,
                QStringLiteral("select intMandadoId, intAtraso, intOficialJusticaId"
                               "  from fnMandadosAtrasadosOficial(2101, 1)"));
    lista.Open();
    QMap<int, int> lidos;
    for (lista.First(); !lista.Eof(); lista.Next()) {
        EXPECT_EQ(lista.FieldByName("intOficialJusticaId").AsInteger(), 1);
        // A writ returned twice would just overwrite its entry here; the count below is what
        // reveals a duplicate.
        lidos[lista.FieldByName("intMandadoId").AsInteger()] =
            lista.FieldByName("intAtraso").AsInteger();
    }
    // Walks all the writs created, with -1 standing for absent on both sides. A writ wrongly
    // listed fails as surely as one left out.
    for (auto it = nomes.cbegin(); it != nomes.cend(); ++it) {
        SCOPED_TRACE(it.value().toStdString());
        EXPECT_EQ(lidos.value(it.key(), -1), esperados.value(it.key(), -1));
    }
    Query contagem(
        sessao->Conexao,
        QStringLiteral("select (select count(*) from fnMandadosAtrasadosOficial(2101, 1)) as qtd,"
                       " (select count(*) from fnMandadosAtrasadosOficial(2101, 7)) as outro,"
                       " (select count(*) from fnMandadosAtrasadosOficial(9999, 1)) as fora"));
    contagem.Open();
    // Six of the cases are overdue for bailiff 1. The writ given to him twice must count once;
    // otherwise this would be seven.
    EXPECT_EQ(contagem.FieldByName("qtd").AsInteger(), esperados.size());
    // Bailiff 7's own: "de outro oficial" and its twin given to him now.
    EXPECT_EQ(contagem.FieldByName("outro").AsInteger(), 2);
    // No writ was created in 9999, so the function must keep to the district it is asked for.
    EXPECT_EQ(contagem.FieldByName("fora").AsInteger(), 0);
}

// The demonstration's bailiff holds writ 9160 five days past its deadline
// and the urgent writ 9102 since 2024: the window counts them, and the list
// it prints is the same set, the longest deadline first.
TEST_F(AvisoOficial, AvisoContaEImprimeOsAtrasadosDoOficial) {
    // Must come before the window is created, since the window takes OficialJusticaId from the
    // user's link.
    VincularOficial1();
    EntrarComoPapel(QStringLiteral("rolOficialJustica"));
    QStringList avisos;
    // The constructor already does the counting, and reports its progress through the callback;
    // the checks below need no further call.
    TFormAvisoOJ aviso(janela.get(), [&](const QString& t) { avisos << t; });
    EXPECT_EQ(aviso.OficialJusticaId, 1);
    ASSERT_TRUE(aviso.TemAviso);
    // A lower bound, for the two writs named above. From here on the label, the list and the
    // printed total are compared with the window's own count instead of a fixed number.
    EXPECT_GE(aviso.QtdMandadosAtrasados, 2);
    EXPECT_EQ(aviso.lblMandadosAtrasados->text(),
              QStringLiteral("(%1)").arg(aviso.QtdMandadosAtrasados));
    // isHidden tells the widget's own state. isVisible would be false for every child here,
    // because the window itself is not shown.
    EXPECT_FALSE(aviso.lblMandadosAtrasados->isHidden());
    EXPECT_FALSE(aviso.btnMandadosAtrasados->isHidden());
    EXPECT_TRUE(aviso.imgMandadosOk->isHidden());
    ASSERT_FALSE(avisos.isEmpty());
    EXPECT_EQ(avisos.first(), QStringLiteral("Aguarde, consultando Mandados em atraso..."));
    // The last notice is an empty text, which is how the window tells its caller to take the wait
    // message away.
    EXPECT_TRUE(avisos.last().isEmpty());

    QList<int> mandados;
    QList<int> prazos;
    relatorio::Documento documento;
    // Set before the click, this takes the place of showing the report. The form is reachable only
    // inside the call, so the document and the rows are copied out to the variables above.
    aviso.MostrarRelatorio = [&](TFormRelatorioBasico& r) {
        documento = r.Gerar();
        Query& q = r.sqlPrincipal;
        // First goes back to the top, wherever generating the document left the query.
        for (q.First(); !q.Eof(); q.Next()) {
            mandados << q.FieldByName("intMandadoId").AsInteger();
            prazos << q.FieldByName("intPrazo").AsInteger();
            // The printed delay also counts from the step, so it must exceed the deadline in each
            // row.
            EXPECT_GT(q.FieldByName("Atraso").AsInteger(), q.FieldByName("intPrazo").AsInteger());
        }
    };
    // Calls the click's handler directly; the lists checked below are filled before it returns.
    aviso.btnMandadosAtrasadosClick();
    EXPECT_TRUE(mensagens.registros.isEmpty()) << mensagens.Textos().join(u'|').toStdString();
    EXPECT_EQ(mandados.size(), aviso.QtdMandadosAtrasados);
    EXPECT_TRUE(mandados.contains(9160) && mandados.contains(9102));
    // Equal deadlines may follow one another: 30, 10, 10 passes and 10, 30 does not.
    EXPECT_TRUE(std::is_sorted(prazos.begin(), prazos.end(), std::greater<int>()));
    // Reading the texts of page 0 needs at least one page.
    ASSERT_GE(documento.NumeroPaginas(), 1);
    const QStringList textos = documento.Textos(0);
    const QString numeroUnico =
        Valor(QStringLiteral("select strNumeroUnico from tblProcesso"
                             " where intProcessoId = 127 and intMunicipioComarcaId = 2101"))
            .toString();
    // Each text must match a whole printed item, not part of one. All are sought on the first
    // page, the grand total included, so the list has to fit on it.
    for (const QString& t :
         {QStringLiteral("RELATÓRIO DE MANDADOS EM ATRASO"), QStringLiteral("9160"), numeroUnico,
          QStringLiteral("Rogério Pimentel Vasconcelos"), QStringLiteral("TOTAL GERAL:"),
          QString::number(aviso.QtdMandadosAtrasados)})
        EXPECT_TRUE(textos.contains(t))
            << t.toStdString() << ": " << textos.join(u'|').toStdString();
    EXPECT_TRUE(documento.TextosQueSeEncontram().isEmpty());
}

// No bailiff for the user, or nothing overdue: no notice, the all-clear mark
// for the bailiff.
TEST_F(AvisoOficial, SemOficialOuSemAtrasoNaoHaAviso) {
    // The demonstration's overdue writs are still in place here, so the missing link is the reason
    // there is no notice.
    ExecutarAdmin(QStringLiteral("update tblOficialJustica set intUsuarioId = null"
                                 " where intUsuarioId = %1")
                      .arg(oficialUsuario.usuarioId));
    EntrarComoPapel(QStringLiteral("rolOficialJustica"));
    {
        // The braces end this window before the data changes for the second one.
        TFormAvisoOJ aviso(janela.get());
        EXPECT_FALSE(aviso.TemAviso);
        EXPECT_EQ(aviso.OficialJusticaId, 0);
        EXPECT_TRUE(aviso.btnMandadosAtrasados->isHidden());
        EXPECT_TRUE(aviso.lblMandadosAtrasados->isHidden());
    }
    ExecutarAdmin(kApagarMandadosDemonstracao);
    // The link is made after the logon, and the new window still finds bailiff 1: it reads the
    // link when it is created, not when the user enters.
    VincularOficial1();
    TFormAvisoOJ aviso(janela.get());
    EXPECT_FALSE(aviso.TemAviso);
    EXPECT_EQ(aviso.OficialJusticaId, 1);
    EXPECT_EQ(aviso.QtdMandadosAtrasados, 0);
    // The mark needs a known bailiff with nothing overdue, which is what sets this half apart from
    // the first.
    EXPECT_FALSE(aviso.imgMandadosOk->isHidden());
    EXPECT_TRUE(aviso.btnMandadosAtrasados->isHidden());
    EXPECT_TRUE(mensagens.registros.isEmpty()) << mensagens.Textos().join(u'|').toStdString();
}

// The logon's security step: the demonstration bailiff sees his notice; the
// clerk, whose menus hold no bailiff's, is never asked.
class AvisoOficialLogon : public EstacaoTeste {
  protected:
    void SetUp() override {
        EstacaoTeste::SetUp();
        // Exibir is shared by the whole program. It is saved even when the base SetUp fails,
        // because TearDown runs in that case as well and writes the saved value back.
        anterior_ = TFormAvisoOJ::Exibir;
    }
    void TearDown() override {
        // The test's replacement captures local variables by reference, so it must not remain in
        // place after the test ends.
        TFormAvisoOJ::Exibir = anterior_;
        EstacaoTeste::TearDown();
    }
    MensagensRoteiro mensagens;

  private:
    std::function<void(TFormAvisoOJ&)> anterior_;
};

TEST_F(AvisoOficialLogon, SoOOficialComAtrasoVeOAviso) {
    // `exibidos` is how many times the notice must be shown during one logon.
    const struct {
        const char* login;
        int exibidos;
    } casos[] = {{"oficial", 1}, {"escrivao", 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.login);
        int exibidos = 0;
        int quantidade = 0;
        // The replacement below reads this pointer when the notice is shown. It is null until the
        // logon has returned the window, so the notice has to come from AplicarSeguranca and no
        // sooner.
        TFormPrincipal* janelaPrincipal = nullptr;
        // Counts the notices and notes their quantity instead of putting a window on the screen.
        TFormAvisoOJ::Exibir = [&](TFormAvisoOJ& aviso) {
            ++exibidos;
            quantidade = aviso.QtdMandadosAtrasados;
            // Shown after the count, with the wait notice gone.
            EXPECT_TRUE(janelaPrincipal->pnlAviso->isHidden());
        };
        auto principal = EntrarComoDemonstracao(QString::fromLatin1(c.login), mensagens);
        janelaPrincipal = principal.get();
        ASSERT_TRUE(principal->AplicarSeguranca()) << mensagens.Textos().join(u'|').toStdString();
        EXPECT_EQ(exibidos, c.exibidos);
        // For the clerk the quantity stays 0, as no notice was shown to set it.
        if (c.exibidos) {
            EXPECT_GE(quantidade, 2);
        }
        EXPECT_TRUE(principal->pnlAviso->isHidden());
        // Empties the messages so that a failure with the next user prints that user's own.
        mensagens.Limpar();
    }
}

}  // namespace
