// Linking parties to a demonstration case: the status check at opening,
// the duplicate refusal, the prisoner's history row written with its link,
// representatives, the searches' refusals, and a failure halfway through a
// link that leaves neither row.

#include <gtest/gtest.h>

#include <QLabel>
#include <QRadioButton>

#include "framework/AmbienteFormularios.h"
#include "records/FormVincularParteProcesso.h"

namespace {

// Drives the party-linking form against a real database. The fixture puts case 123 under way and
// signs in as the clerk; a test then opens the form on a case, fills its fields, queues the answer
// to the coming question and calls the form's handlers directly. Results are read in two places:
// the messages recorded in mensagens and the rows left in the tables. The status must be set
// before the form opens, and an answer must be queued before SalvarClick asks for it.
class VincularParteTest : public AmbienteFormularios {
  protected:
    // A fatal assertion in the base SetUp only returns from that function, so HasFatalFailure has
    // to be checked here before the database is touched.
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        // Case 123 is under way.
        ExecutarAdmin(QStringLiteral(
            "update tblProcessoStatusHistorico set intProcessoStatusId = 1"
            " where intProcessoStatusHistoricoId = 123 and intMunicipioComarcaId = 2101"));
        EntrarComo(kEscrivao);
    }

    // show() runs even when AbrirProcesso has refused the case, so a test that expects a closed
    // form also proves that the later show() does not bring it back.
    FormCriado<TFormVincularParteProcesso> Abrir(int processo) {
        auto form = TFormModelo::Criar<TFormVincularParteProcesso>();
        form->AbrirProcesso(processo);
        form->show();
        return form;
    }

    // Finds a party by name and chooses its participation.
    static void Escolher(TFormVincularParteProcesso& form, const QString& nome, int participacao) {
        form.edtNome->setText(nome);
        form.PesquisarNome();
        // Lookup keys are text, so participation 2 is chosen as "2". The search's current row is
        // left as it is, and callers that depend on a given party check Codigo themselves.
        form.intTipoParticipacaoId->SetLookupValue(QString::number(participacao));
    }

    // Counts excluded links too, which is why party 6 goes from 1 to 2 when it is linked again.
    int Vinculos(int parte) {
        return Contar(
            QStringLiteral("select count(*) from tblProcessoParte where intProcessoId = 123"
                           " and intMunicipioComarcaId = 2101 and intParteId = %1")
                .arg(parte));
    }
    // Counts the whole table, not one case, so it is only useful as a difference between two
    // moments.
    int Historicos() {
        return Contar(QStringLiteral("select count(*) from tblProcessoParteHistorico"));
    }
};

TEST_F(VincularParteTest, ProcessoQueNaoTramitaFechaOFormulario) {
    // A suspended case does not move.
    ExecutarAdmin(
        QStringLiteral("update tblProcessoStatusHistorico set intProcessoStatusId = 3"
                       " where intProcessoId = 124 and intMunicipioComarcaId = 2101"));
    auto form = Abrir(124);
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Status do Processo Inválido!!")});
    // The message alone would not show that the form is closed, since Abrir calls show() after the
    // refusal.
    EXPECT_FALSE(form->isVisible());
}

TEST_F(VincularParteTest, AbreComAsPartesVinculadasEAsParticipacoesDaClasse) {
    auto form = Abrir(123);
    EXPECT_TRUE(mensagens.Textos().isEmpty());
    // Parties 1 and 2; the excluded party 6 is not listed.
    EXPECT_EQ(form->SqlPrincipal->RecordCount(), 2);
    EXPECT_EQ(form->intTipoParticipacaoId->Linhas().Linhas.size(), 3);
    EXPECT_EQ(form->intQualificacaoId->LookupValue(), QStringLiteral("0"));
    EXPECT_EQ(form->PageControl1->currentWidget(), form->tsVincular);
}

// One attempt to link a party. vinculosDepois is the total for that party in case 123 after
// saving, while historicosNovos is the increase over the count taken before it.
struct CasoVinculo {
    const char* nome;
    QString parte;
    int parteId;
    int participacao;
    // The state of the box when its click handler runs, not necessarily what is saved: the
    // autor_nao_fica_preso row ticks it and still expects no history.
    bool preso;
    QString mensagem;  // the last message
    int vinculosDepois;
    int historicosNovos;
};

class VinculoDeParte : public VincularParteTest,
                       public ::testing::WithParamInterface<CasoVinculo> {};

// Runs the same steps for links that are saved and links that are refused; the row's last message
// and its two counts tell them apart.
TEST_P(VinculoDeParte, GravaOuRecusa) {
    const CasoVinculo& c = GetParam();
    auto form = Abrir(123);
    const int historicos = Historicos();
    Escolher(*form, c.parte, c.participacao);
    // Fatal, because saving with another party current would make the counts below speak of the
    // wrong person.
    ASSERT_EQ(form->SqlPesquisa->FieldByName("Codigo").AsInteger(), c.parteId);
    form->bolPreso->setChecked(c.preso);
    // Changing a check box from code does not emit clicked in Qt, so the handler is called by
    // hand.
    form->bolPresoClick();
    mensagens.Responder(Resposta::Sim);
    form->SalvarClick();
    EXPECT_EQ(mensagens.Ultima(), c.mensagem);
    EXPECT_EQ(Vinculos(c.parteId), c.vinculosDepois);
    EXPECT_EQ(Historicos() - historicos, c.historicosNovos);
    if (c.historicosNovos > 0) {
        // The join starts at the history row and requires a link marked 'S', so one value proves
        // that the row points to the new link and that the mark was saved. The space after the bar
        // belongs to the stored text.
        EXPECT_EQ(
            Valor(
                QStringLiteral(
                    "select h.intTipoEventoId || '|' || h.strComplemento from tblProcessoParteHistorico h"
                    "  join tblProcessoParte pp on pp.intProcessoParteId = h.intProcessoParteId"
                    " where pp.intParteId = %1 and pp.intProcessoId = 123 and pp.bolPreso = 'S'")
                    .arg(c.parteId))
                .toString(),
            QStringLiteral("6| Parte Vinculada com status de réu preso."));
        // The case opens with parties 1 and 2 listed; the third row shows that the form's own list
        // was read again after saving.
        EXPECT_EQ(form->SqlPrincipal->RecordCount(), 3);
    }
    // Holds for the refused row as well: no path through Save may leave a transaction open.
    EXPECT_EQ(sessao->Conexao.TransacoesAbertas(), 0);
}

// The last two rows use the same party and the same ticked box; only the participation differs, 2
// against 1, and that decides whether a history row is written. The names become test names, so
// they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Vinculos, VinculoDeParte,
    ::testing::Values(CasoVinculo{"ja_vinculada", QStringLiteral("MARIA DAS GRA"), 2, 2, false,
                                  QStringLiteral("Parte já vinculada ao processo."), 1, 0},
                      // Party 6 was excluded from the case: a new link is added beside it.
                      CasoVinculo{"excluida_vincula_de_novo", QStringLiteral("SEBASTIÃO ROCHA"), 6,
                                  4, false, QStringLiteral("Parte Vinculada!"), 2, 0},
                      CasoVinculo{"reu_preso", QStringLiteral("CARLOS EDUARDO"), 11, 2, true,
                                  QStringLiteral("Parte Vinculada!"), 1, 1},
                      // An active participation cannot keep the prisoner mark.
                      CasoVinculo{"autor_nao_fica_preso", QStringLiteral("CARLOS EDUARDO"), 11, 1,
                                  true, QStringLiteral("Parte Vinculada!"), 1, 0}),
    [](const ::testing::TestParamInfo<CasoVinculo>& info) { return std::string(info.param.nome); });

TEST_F(VincularParteTest, FalhaNoMeioDoVinculoNaoDeixaNenhumaLinha) {
    // The trigger makes the second write fail after the link row has been accepted, which is the
    // only moment when half a link could remain.
    ExecutarAdmin(QStringLiteral(
        "create function fnFalharHistorico() returns trigger language plpgsql as $$"
        " begin raise exception 'histórico indisponível'; end $$;"
        "create trigger trgFalharHistorico before insert on tblProcessoParteHistorico"
        " for each row execute function fnFalharHistorico();"));
    auto form = Abrir(123);
    const int vinculos = Contar(QStringLiteral("select count(*) from tblProcessoParte"));
    // Participation 2 with the prisoner box ticked is the pair that writes history, as in the
    // reu_preso row. Without it the trigger would not fire and the link would be saved.
    Escolher(*form, QStringLiteral("CARLOS EDUARDO"), 2);
    form->bolPreso->setChecked(true);
    form->bolPresoClick();
    mensagens.Responder(Resposta::Sim);
    form->SalvarClick();
    EXPECT_TRUE(mensagens.Ultima().contains(QStringLiteral("histórico indisponível")))
        << mensagens.Ultima().toStdString();
    EXPECT_FALSE(mensagens.Textos().contains(QStringLiteral("Parte Vinculada!")));
    // The same total as before means the link row was rolled back together with the failed history
    // row.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblProcessoParte")), vinculos);
    EXPECT_EQ(sessao->Conexao.TransacoesAbertas(), 0);
}

TEST_F(VincularParteTest, RepresentanteSoSegundoFicaComoPrimeiro) {
    auto form = Abrir(123);
    Escolher(*form, QStringLiteral("ANA CLARA"), 4);
    form->intQualificacaoId->SetLookupValue(QStringLiteral("4"));
    form->intQualificacaoIdChange();
    // isHidden tells whether the box itself was hidden, whatever the state of the page that holds
    // it.
    EXPECT_FALSE(form->bolTemRepresentante->isHidden());
    form->bolTemRepresentante->setChecked(true);
    // Only the second representative is searched for; the first stays empty, so saving has to move
    // person 5 into the first column.
    form->Representante2.edtNome->setText(QStringLiteral("RICARDO LIMA"));
    form->PesquisarRepresentanteNome(form->Representante2);
    EXPECT_EQ(form->lblBusca->text(), QStringLiteral("Busca por Representante 2"));
    EXPECT_EQ(form->Representante2.escolhido, 5);
    mensagens.Responder(Resposta::Sim);
    form->SalvarClick();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Parte Vinculada!"));
    // Joining text with a null gives null in SQL, so coalesce turns the empty second
    // representative into '-'. The result S|5|-|4 reads: has a representative, first is 5, no
    // second, qualification 4.
    EXPECT_EQ(
        Valor(QStringLiteral(
                  "select bolTemRepresentante || '|' || intParteId_Representante1 || '|'"
                  " || coalesce(intParteId_Representante2::text, '-') || '|' || intQualificacaoId"
                  "  from tblProcessoParte where intProcessoId = 123 and intParteId = 13"))
            .toString(),
        QStringLiteral("S|5|-|4"));
}

TEST_F(VincularParteTest, PesquisasRecusadasAntesDeConsultar) {
    auto form = Abrir(123);
    struct Caso {
        bool porNome;
        bool cnpj;
        QString texto;
        QString mensagem;
    };
    // The two CPFs ending in 08 and 09 differ only in the last check digit: the first is refused
    // as invalid, the second is well formed and reaches the search, which finds nobody.
    const Caso casos[] = {
        {true, false, QStringLiteral("AN"),
         QStringLiteral("Você deve informar 3 letras no mínimo para executar a busca")},
        {false, false, QStringLiteral("123.456.789-08"), QStringLiteral("CPF ou CNPJ inválido")},
        {false, false, {}, QStringLiteral("Informe o CPF da parte a ser pesquisada.")},
        {false, true, {}, QStringLiteral("Informe o CNPJ da parte a ser pesquisada.")},
        {false, true, QStringLiteral("99.999.999/9999-99"), QStringLiteral("CPF ou CNPJ inválido")},
        {false, false, QStringLiteral("123.456.789-09"),
         QStringLiteral("Nenhum registro Encontrado!")},
    };
    for (const Caso& c : casos) {
        // The whole list of messages is compared below, so one left from the previous round would
        // fail this one.
        mensagens.Limpar();
        if (c.porNome) {
            form->edtNome->setText(c.texto);
            form->PesquisarNome();
        } else {
            (c.cnpj ? form->rbCNPJ : form->rbCPF)->click();
            form->edtDocumento->setText(c.texto);
            form->PesquisarDocumento();
        }
        EXPECT_EQ(mensagens.Textos(), QStringList{c.mensagem}) << c.texto.toStdString();
    }
    // The CPF of party 1, typed with its punctuation, finds it.
    mensagens.Limpar();
    form->rbCPF->click();
    form->edtDocumento->setText(QStringLiteral("529.982.247-25"));
    form->PesquisarDocumento();
    EXPECT_TRUE(mensagens.Textos().isEmpty());
    ASSERT_EQ(form->SqlPesquisa->RecordCount(), 1);
    EXPECT_EQ(form->SqlPesquisa->FieldByName("Codigo").AsInteger(), 1);
    // The stored document has digits only, so the typed punctuation must be dropped before
    // comparing.
    EXPECT_EQ(form->SqlPesquisa->FieldByName("Documento").AsString(),
              QStringLiteral("CPF: 52998224725"));
}

// A backslash typed into the name is a letter of the name, not LIKE's escape
// character: the party whose name holds one is found, and only it.
TEST_F(VincularParteTest, BarraInvertidaNoNomeEncontraAParte) {
    ExecutarAdmin(
        QStringLiteral("update tblParte set strParte = 'ANA\\ BEATRIZ' where intParteId = 1"));
    auto form = Abrir(123);
    // The doubled backslash is C++ spelling for one. Read as LIKE's escape it would stand for a
    // plain space, and the search would look for "ANA B" and miss this party.
    form->edtNome->setText(QStringLiteral("ANA\\ B"));
    form->PesquisarNome();
    EXPECT_TRUE(mensagens.Textos().isEmpty()) << mensagens.Textos().join(u';').toStdString();
    ASSERT_EQ(form->SqlPesquisa->RecordCount(), 1);
    EXPECT_EQ(form->SqlPesquisa->FieldByName("Codigo").AsInteger(), 1);
}

TEST_F(VincularParteTest, SemParteEscolhidaNadaGrava) {
    auto form = Abrir(123);
    const int vinculos = Contar(QStringLiteral("select count(*) from tblProcessoParte"));
    form->SalvarClick();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Nenhuma Parte Selecionada"));
    form->edtNome->setText(QStringLiteral("CARLOS EDUARDO"));
    form->PesquisarNome();
    // Now a party is current but no participation was chosen, so Save gets past the first refusal
    // and stops at the second.
    form->SalvarClick();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Tipo de Participação Inválido!"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblProcessoParte")), vinculos);
}

}  // namespace
