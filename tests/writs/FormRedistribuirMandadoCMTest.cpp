// The central's redistribution screen, as the central's clerk uses it from
// its menu item: urgent writs first; the search by number and former number;
// the zone list as urgency and "Apenas Redistribuir" leave it; the refusals,
// each writing nothing; a redistribution by the zone's choice and one
// directed to a bailiff, each telling "Mandado redistribuído." and leaving
// the writ listed at 113.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextEdit>
#include <QTimer>

#include "framework/AmbienteFormularios.h"
#include "framework/ControlesDados.h"
#include "platform/db/Query.h"
#include "support/ConexaoPerfil.h"
#include "support/EscolhaLista.h"
#include "support/ItemMenuTeste.h"
#include "writs/AberturasMandados.h"
#include "writs/FormLocalizarBairro.h"
#include "writs/FormRedistribuirMandadoCM.h"
#include "writs/MandadoDeTeste.h"
#include "writs/SorteioOficiaisTeste.h"

namespace {

// Issues one writ through the stored procedure with each argument fixed except the user, so the
// writs of this test start out alike and differ only in what NaCentral changes afterwards. The
// procedure answers with a row holding erro and MSG, which is why the caller has to look at erro
// before it uses the id.
const QString kSqlExpedir = QStringLiteral(
    "select intMandadoId, erro, MSG from sp_CadastrarExpedirMandadoCM(2101, 123, 60, 2, null,"
    " 'Citar.', null, 'N', 3, 7, 'N', 'Citar.', 901, null, 'N', 'N', null::text, null::integer,"
    " 'S', 'N', null::timestamp, null::numeric, null::integer, null::integer, null::text,"
    " null::text, null::integer, null::integer, null::numeric, null::integer, null::integer,"
    " null::text, null::text, null::integer, null::text, null::text, null::integer,"
    " null::timestamp, null::timestamp, null::timestamp, 'N', null::integer, null::text,"
    " null::text, 'N', 'N', :usuario)");

// Fixture that replaces the demonstration's writs with a small known world: bailiffs 90001 to
// 90004 and zones 901, 902 and 903. SetUp prepares it with administrator statements, NaCentral
// issues writs over the escrivao connection, and the remaining helpers read back what the form
// shows or the database holds. The expectations lean on this layout: three bailiffs and two
// neighbourhoods in 901, one bailiff in the duty zone 902, nothing in 903.
class FormRedistribuirMandado : public AmbienteSorteioOficiais {
  protected:
    void SetUp() override {
        AmbienteSorteioOficiais::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be
        // tested here before the database is touched.
        if (HasFatalFailure()) return;
        // The demonstration's writs would share the list.
        ExecutarAdmin(QStringLiteral("delete from tblTransferenciaLote"));
        ExecutarAdmin(kApagarMandadosDemonstracao);
        ExecutarAdmin(QStringLiteral("delete from tblAfastamentoOficialJustica"));
        Oficiais(90001, 4);
        Zona(901, QStringLiteral("CENTRO"), 0);
        Zona(902, QStringLiteral("PLANTÃO NORTE"), 0);
        Zona(903, QStringLiteral("SUL"), 0);
        // The bolEspecialPlantao flag on 902 is what later sets it apart in the zone list. The two
        // neighbourhoods of 901 give the count of 2 checked on the form, and ALDEOTA is the one
        // the finder is asked for.
        ExecutarAdmin(QStringLiteral(
            "update tblZonaGeografica set bolEspecialPlantao = 'S' where intZonaGeograficaId = 902;"
            " insert into tblZonaGeograficaBairro (intZonaGeograficaBairroId, intZonaGeograficaId,"
            " intMunicipioComarcaId, strBairro) values (90101, 901, 2101, 'CENTRO HISTÓRICO'),"
            " (90102, 901, 2101, 'ALDEOTA')"));
        // For i = 0 to 2, bailiffs 90001 to 90003 go to zone 901; i = 3 puts 90004 alone in 902.
        // With three in 901 a writ can pass to a different bailiff of the same zone. The dates are
        // relative to today, so the assignments are in force whenever the test runs.
        for (int i = 0; i < 4; ++i)
            ExecutarAdmin(QStringLiteral("insert into tblZonaGeograficaOficialJustica"
                                         " (intZonaGeograficaOficialJusticaId, intZonaGeograficaId,"
                                         " intOficialJusticaId, dtaInicio, dtaTermino,"
                                         " intMunicipioComarcaId, intQtde) values (%1, %2, %3,"
                                         " current_date - 30, current_date + 60, 2101, 4)")
                              .arg(9010 + i)
                              .arg(i < 3 ? 901 : 902)
                              .arg(90001 + i));
        escrivao = Estacao(Banco(), kEscrivao);
    }

    // A writ of zone 901 the central has received (103).
    int NaCentral(bool urgente = false) {
        Query q(*escrivao, kSqlExpedir);
        q.ParamByName("usuario") = kEscrivao.usuarioId;
        q.Open();
        // A non-fatal check, because gtest's ASSERT macros cannot be used in a function that
        // returns a value. The procedure's own message is printed on failure.
        EXPECT_EQ(q.FieldByName("erro").AsInteger(), 0)
            << q.FieldByName("MSG").AsString().toStdString();
        const int m = q.FieldByName("intMandadoId").AsInteger();
        // Every %1 takes the writ's id and %2 the urgency. Urgency is set here, after issuing,
        // since the procedure call is the same for both kinds of writ.
        ExecutarAdmin(QStringLiteral("insert into tblMandadoHistorico (intMandadoId,"
                                     " intMunicipioComarcaId, intMandadoHistoricoSituacaoId)"
                                     " values (%1, 2101, 102), (%1, 2101, 103);"
                                     " update tblMandado set bolMandadoUrgente = '%2'"
                                     " where intMandadoId = %1")
                          .arg(m)
                          .arg(urgente ? QLatin1Char('S') : QLatin1Char('N')));
        return m;
    }

    QString Texto(const QString& sql) { return Valor(sql).toString(); }

    // What a redistribution writes for the writ.
    QString Estado(int m) {
        // Joins status, zone and the bailiff rows in id order, each bailiff followed by his active
        // flag. A writ at 113 in zone 902, passed from 90001 to 90004, reads
        // "113:902|90001N,90004S". Comparing two of these texts shows a change in any of those
        // values. With no bailiff row string_agg is null, and so is the whole text.
        return Texto(QStringLiteral("select (select intMandadoHistoricoSituacaoId || ':'"
                                    " || intZonaGeograficaId from tblMandado where intMandadoId"
                                    " = %1) || '|' || (select string_agg(intOficialJusticaId ||"
                                    " bolAtivo, ',' order by intMandadoOficialJusticaId) from"
                                    " tblMandadoOficialJustica where intMandadoId = %1)")
                         .arg(m));
    }

    // Contar serves here to read a single integer, the id itself and not a count; the query
    // expects one active bailiff per writ.
    int Oficial(int m) {
        return Contar(QStringLiteral("select intOficialJusticaId from tblMandadoOficialJustica"
                                     " where intMandadoId = %1 and bolAtivo = 'S'")
                          .arg(m));
    }

    // Names the combo offers, in its order, leaving out blank entries so that sizes and lists
    // compare against real zones only.
    static QStringList Linhas(const TwwDBLookupCombo& combo) {
        QStringList nomes;
        for (int i = 0; i < combo.count(); ++i)
            if (!combo.itemText(i).isEmpty()) nomes << combo.itemText(i);
        return nomes;
    }

    // Walks the form's own dataset, so the current record is remembered and put back; otherwise
    // the form would be left away from the writ it had selected.
    static QList<int> Mandados(TADOQuery& q) {
        QList<int> v;
        const int linha = q.RecNo();
        for (q.First(); !q.Eof(); q.Next()) v << q.FieldByName("intMandadoId").AsInteger();
        q.setRecNo(linha);
        return v;
    }

    std::unique_ptr<Conexao> escrivao;
};

}  // namespace

// One long scenario whose steps depend on each other. The ordinary writ goes through the search,
// the zone list, the refusals and the directed redistribution; the urgent one is then
// redistributed by the zone's choice. Moving a step changes the selection or the form state that
// the next one starts from.
TEST_F(FormRedistribuirMandado, ListaPesquisaZonasERedistribuicoes) {
    // The ordinary writ is issued first, so finding the urgent one at the top of the list cannot
    // be put down to the order of issue.
    const int comum = NaCentral();
    const int urgente = NaCentral(true);
    ExecutarAdmin(QStringLiteral("insert into tblMandadoNumeroAntigo (intMandadoId,"
                                 " intMunicipioComarcaId, intMandadoAntigoId) values (%1, 2101,"
                                 " 777001)")
                      .arg(comum));

    // "Redistribuir Mandado" of the central's menu opens the screen modally.
    AbridoresMenu abridores;
    RegistrarAberturasMandados(abridores);
    const ItemMenuPrincipal* item = ItemDoMenu("RedistribuirMandado1");
    ASSERT_NE(item, nullptr);
    const AbridorItem* abridor = abridores.Procurar(*item);
    ASSERT_NE(abridor, nullptr);
    bool abriu = false;
    // The hook must be set before the opener runs: the modal call does not return until the form
    // closes, and it is the hook that closes it.
    AoAbrirModal<TFormRedistribuirMandadoCM>([&](TFormRedistribuirMandadoCM* f) {
        abriu = true;
        f->close();
    });
    JanelaDeTeste janelaCentral(janela.get());
    (*abridor)(janelaCentral, *item);
    EXPECT_TRUE(abriu);

    auto form = TFormModelo::Criar<TFormRedistribuirMandadoCM>(janela.get());
    form->show();
    EXPECT_FALSE(form->Apagar->isEnabled());
    EXPECT_EQ(form->Consultar->text(), QStringLiteral("&Mandado"));
    EXPECT_FALSE(form->pnlOficialJustica->isVisible());
    // Urgent writs first.
    EXPECT_EQ(Mandados(*form->sqlMandados), (QList<int>{urgente, comum}));

    // Searching: the number typed with leading zeros, then the former
    // number; a number nobody has leaves the selection.
    struct Busca {
        QString texto;
        int espera;
    };
    // The second and third searches each have to move the selection, from the ordinary writ to the
    // urgent one and back by the former number. The last finds nothing and must stay put, which
    // leaves the ordinary writ selected for the steps below.
    const Busca buscas[] = {{QStringLiteral("00") + QString::number(comum), comum},
                            {QString::number(urgente), urgente},
                            {QStringLiteral("777001"), comum},
                            {QStringLiteral("99999999"), comum}};
    for (const Busca& b : buscas) {
        form->edtPesquisaMandado->setText(b.texto);
        Tecla(form->edtPesquisaMandado, Qt::Key_Return);
        EXPECT_EQ(form->sqlMandados->FieldByName("intMandadoId").AsInteger(), b.espera)
            << b.texto.toStdString();
    }
    EXPECT_TRUE(mensagens.Textos().isEmpty());

    // The writ chosen: its own bailiff, zone and urgency, fixed.
    EXPECT_TRUE(form->bolApenasRedistribuir->isChecked());
    EXPECT_FALSE(form->intZonaGeograficaId->isEnabled());
    EXPECT_EQ(form->intZonaGeograficaId->LookupValue(), QStringLiteral("901"));
    // The expected name is built from the database, because any of the three bailiffs of 901 may
    // have been given the writ.
    EXPECT_EQ(form->txtOficialJustica->text(), QStringLiteral("OFICIAL %1").arg(Oficial(comum)));
    EXPECT_EQ(form->SqlZonaGeograficaBairro->RecordCount(), 2);
    // While the zone is fixed the list still holds all three zones; the filter by urgency shows
    // only once the box is cleared.
    EXPECT_EQ(Linhas(*form->intZonaGeograficaId).size(), 3);

    // Free: the zones of the writ's urgency, the duty ones when urgent.
    form->bolApenasRedistribuir->click();
    EXPECT_TRUE(form->intZonaGeograficaId->isEnabled());
    EXPECT_EQ(Linhas(*form->intZonaGeograficaId),
              (QStringList{QStringLiteral("CENTRO"), QStringLiteral("SUL")}));
    form->bolUrgente->click();
    EXPECT_EQ(Linhas(*form->intZonaGeograficaId), QStringList{QStringLiteral("PLANTÃO NORTE")});
    // Zone 901 is not among the duty zones, so the choice is dropped along with the list that held
    // it.
    EXPECT_TRUE(form->intZonaGeograficaId->LookupValue().isEmpty());
    form->bolUrgente->click();

    // Another zone, then "Bairro": the finder puts the neighbourhood's zone
    // back, with its neighbourhoods.
    Escolher(form->intZonaGeograficaId, QStringLiteral("903"));
    // Zone 903 has no neighbourhoods, so the return to 901 shows both in the zone and in the count
    // going from 0 to 2.
    EXPECT_EQ(form->SqlZonaGeograficaBairro->RecordCount(), 0);
    AoAbrirModal<TformLocalizarBairro>([](TformLocalizarBairro* l) {
        l->strBairro->setText(QStringLiteral("alde"));
        l->btnLocalizarClick();
        l->btnOKClick();
    });
    form->btnBairro->click();
    EXPECT_EQ(form->intZonaGeograficaId->LookupValue(), QStringLiteral("901"));
    EXPECT_EQ(form->SqlZonaGeograficaBairro->RecordCount(), 2);

    // The refusals, each writing nothing.
    const QString antes = Estado(comum);
    // The bailiff panel is still closed and the justification blank, so this is the first refusal
    // met.
    form->btnRedistribuirClick();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Preencha a justificativa."));
    form->strJustificativa->setPlainText(QStringLiteral("Oficial de licença."));
    mensagens.Limpar();
    form->btnRedistribuirClick();  // the confirmation answered No
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("Deseja redistribuir o mandado nº %1?").arg(comum)});
    form->rbDirecionarSim->setChecked(true);
    EXPECT_TRUE(form->pnlOficialJustica->isVisible());
    mensagens.Limpar();
    form->btnRedistribuirClick();
    // The bailiff's refusal is the sole message, so it comes before the confirmation question is
    // asked.
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Informe o oficial de justiça.")});
    EXPECT_EQ(Estado(comum), antes);

    // Directed to the duty zone's bailiff: the writ takes his zone.
    Escolher(form->intOficialJusticaId, QStringLiteral("90004"));
    mensagens.Limpar();
    mensagens.Responder(Resposta::Sim);
    form->btnRedistribuirClick();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Mandado redistribuído."));
    EXPECT_EQ(Oficial(comum), 90004);
    // The writ began in 901; 902 can only have come from bailiff 90004, whose one assignment is
    // there.
    EXPECT_TRUE(Estado(comum).startsWith(QStringLiteral("113:902|")))
        << Estado(comum).toStdString();
    EXPECT_TRUE(form->strJustificativa->toPlainText().isEmpty());
    // The form goes back to the undirected choice by itself, and the urgent writ's redistribution
    // below relies on that.
    EXPECT_TRUE(form->rbDirecionarNao->isChecked());
    EXPECT_FALSE(form->pnlOficialJustica->isVisible());
    // Still listed, at the same place, with its new bailiff.
    EXPECT_EQ(form->sqlMandados->FieldByName("intMandadoId").AsInteger(), comum);
    EXPECT_EQ(form->txtOficialJustica->text(), QStringLiteral("OFICIAL 90004"));

    // By the zone's choice in the writ's zone, for the urgent writ.
    form->edtPesquisaMandado->setText(QString::number(urgente));
    form->btnPesquisarReceberSecClick();
    // Read before the click, as afterwards the active row is already the new bailiff's.
    const int anterior = Oficial(urgente);
    form->strJustificativa->setPlainText(QStringLiteral("Endereço em outra área."));
    mensagens.Limpar();
    mensagens.Responder(Resposta::Sim);
    form->btnRedistribuirClick();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Mandado redistribuído."));
    EXPECT_NE(Oficial(urgente), anterior);
    // Urgency, term and zone run together: 'S', 1 and 901 give "S1:901". The writ stays in 901
    // although the list for urgent writs offers only the duty zone.
    EXPECT_EQ(Texto(QStringLiteral("select bolMandadoUrgente || intPrazo || ':' ||"
                                   " intZonaGeograficaId from tblMandado where intMandadoId = %1")
                        .arg(urgente)),
              QStringLiteral("S1:901"));
    // The justification typed on the form ends up as the text of the history row at 113.
    EXPECT_EQ(Texto(QStringLiteral("select strMandadoHistorico from tblMandadoHistorico"
                                   " where intMandadoId = %1 and intMandadoHistoricoSituacaoId"
                                   " = 113")
                        .arg(urgente)),
              QStringLiteral("Endereço em outra área."));

    const QString caminho = QDir::temp().filePath(QStringLiteral("redistribuir_mandado.png"));
    EXPECT_TRUE(form->grab().save(caminho));
}
