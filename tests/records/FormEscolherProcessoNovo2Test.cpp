// The case query and chooser on the demonstration cases: searches and their
// messages, the counts, judicial secrecy in the grid and in the choice,
// multiple selection, and the database's own masking reaching the form.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <functional>

#include "framework/AmbienteFormularios.h"
#include "platform/db/Query.h"
#include "records/AberturasRegistrosTeste.h"
#include "records/BuscaProcesso.h"
#include "records/FormCadastrarParte.h"
#include "records/FormEscolherProcessoNovo2.h"
#include "records/FormResumoProcesso.h"
#include "records/PaginaDadosParte.h"
#include "support/AmbienteEscrivao.h"

namespace {

// The leading and trailing spaces are part of the value. The mask of strCompetencia in a
// competence 6 case lacks the trailing one, so it does not equal this constant.
const QString kSegredo = QStringLiteral(" SEGREDO DE JUSTIÇA ");

// Tests start in the kEscrivao session, open the form, fill the fields of a page and press
// btPesquisar, then read the rows through SqlPrincipal or the grid's text through TextoCelula. The
// parameterised suites below derive from this class and reuse its helpers. A test that needs
// another office, sector or role changes the session before it opens the form.
class FormEscolherProcessoTest : public AmbienteEscrivao {
  protected:
    void SetUp() override {
        AmbienteEscrivao::SetUp();
        if (HasFatalFailure()) return;
        EntrarComo(kEscrivao);
    }

    // ModoEscolha is set before show, so the form already appears as a consultation (false) or as
    // a chooser (true).
    FormCriado<TFormEscolherProcessoNovo2> Abrir(bool escolha = false) {
        auto form = TFormModelo::Criar<TFormEscolherProcessoNovo2>(nullptr);
        form->ModoEscolha = escolha;
        form->show();
        return form;
    }

    // The page is selected first because the search follows the current page. Other fields of the
    // party page are left as they are, so they still narrow the result.
    void PesquisarParte(TFormEscolherProcessoNovo2& form, const QString& nome) {
        form.pgConsulta->setCurrentWidget(form.tabParte);
        form.EdtParte->setText(nome);
        form.btPesquisar->click();
    }

    // The result row of a case (0-based), -1 when it is not listed.
    int Linha(TFormEscolherProcessoNovo2& form, int processo) {
        // setRecNo counts from 1 while the returned row counts from 0: a case in the third record
        // is reached with setRecNo(3) and returned as 2. The search moves the form's cursor and
        // leaves it on the match, or on the last record when nothing matches, so callers that
        // depend on the current row set it again.
        for (int linha = 0; linha < form.SqlPrincipal->RecordCount(); ++linha) {
            form.SqlPrincipal->setRecNo(linha + 1);
            if (form.SqlPrincipal->FieldByName("intProcessoId").AsInteger() == processo)
                return linha;
        }
        return -1;
    }

    // The window's menu items that the session reports as visible.
    void MostrarMenu(const char* nome) {
        // Names accumulate over calls. The hook captures this and looks into the list when it is
        // asked, so names added later count too, and any name not in the list is reported as not
        // visible.
        menusVisiveis << QString::fromLatin1(nome);
        sessao->AoConsultarMenuVisivel = [this](const QString& item) {
            return menusVisiveis.contains(item);
        };
    }

    QStringList menusVisiveis;
};

// Each refused search shows its message, and runs nothing.
struct Recusa {
    // Also becomes the name of the generated test, so it must be unique in the suite and contain
    // only letters, digits and underscores.
    const char* nome;
    // Runs on a form that is already shown, just before the search button is pressed.
    std::function<void(TFormEscolherProcessoNovo2&)> preparar;
    QString mensagem;
};

// GoogleTest finds this by argument-dependent lookup. Without it, a failure would print the raw
// bytes of the struct instead of the case name.
void PrintTo(const Recusa& caso, std::ostream* saida) {
    *saida << caso.nome;
}

class RecusasDaPesquisa : public FormEscolherProcessoTest,
                          public ::testing::WithParamInterface<Recusa> {};

// The messages are cleared after the preparation, so the list holds only what the click produced.
// The form is new, so a dataset that is still inactive proves that the refused search did not open
// it.
TEST_P(RecusasDaPesquisa, MostraAMensagem) {
    auto form = Abrir();
    GetParam().preparar(*form);
    mensagens.Limpar();
    form->btPesquisar->click();
    EXPECT_EQ(mensagens.Textos(), QStringList{GetParam().mensagem});
    EXPECT_FALSE(form->SqlPrincipal->Active());
}

// Each case sets up a single reason for refusal and fills the rest well enough to reach that
// check. The competence and status cases, for instance, use a four-letter name so that the
// three-character minimum does not answer first.
INSTANTIATE_TEST_SUITE_P(
    Mensagens, RecusasDaPesquisa,
    ::testing::Values(
        Recusa{
            "numero_incompleto",
            [](TFormEscolherProcessoNovo2& f) { f.edtNumero->setText(QStringLiteral("0000123")); },
            QStringLiteral("Informe o número do processo a pesquisar.")},
        Recusa{
            "boleto_de_12_digitos",
            [](TFormEscolherProcessoNovo2& f) {
                f.pgConsulta->setCurrentWidget(f.tabOutros);
                // Twelve digits fall between the two accepted lengths, 11 and 17.
                f.edtBoleto->setText(QStringLiteral("123456789012"));
            },
            QStringLiteral(
                "Para pesquisar pelo Número Boleto, informe apenas os 11 ou 17 dígitos básicos,\r"
                "Não informe o traço, nem os digitos de verificação.")},
        Recusa{
            "boleto_e_precatoria",
            [](TFormEscolherProcessoNovo2& f) {
                f.pgConsulta->setCurrentWidget(f.tabOutros);
                // Eleven digits are a valid length, so what is refused here is giving both fields.
                // Giving neither, in the next case, brings the same message.
                f.edtBoleto->setText(QStringLiteral("12345678901"));
                f.edtPrecatoria->setText(QStringLiteral("0457"));
            },
            QStringLiteral("Informe o Número do Boleto ou Número da Precatória para pesquisar.")},
        Recusa{
            "nem_boleto_nem_precatoria",
            [](TFormEscolherProcessoNovo2& f) { f.pgConsulta->setCurrentWidget(f.tabOutros); },
            QStringLiteral("Informe o Número do Boleto ou Número da Precatória para pesquisar.")},
        Recusa{"advogado_nome_e_oab",
               [](TFormEscolherProcessoNovo2& f) {
                   f.pgConsulta->setCurrentWidget(f.tabAdvogado);
                   f.edtAdvogado->setText(QStringLiteral("BEATRIZ"));
                   f.edtOAB->setText(QStringLiteral("34567"));
               },
               QStringLiteral("Informe somente um dos campos (nome ou OAB).")},
        Recusa{"advogado_dois_caracteres",
               [](TFormEscolherProcessoNovo2& f) {
                   f.pgConsulta->setCurrentWidget(f.tabAdvogado);
                   f.edtAdvogado->setText(QStringLiteral("BE"));
               },
               QStringLiteral("São necessários pelo menos 3(três) caracteres para pesquisar.")},
        Recusa{"parte_dois_caracteres",
               [](TFormEscolherProcessoNovo2& f) {
                   f.pgConsulta->setCurrentWidget(f.tabParte);
                   f.EdtParte->setText(QStringLiteral("JO"));
               },
               QStringLiteral("São necessários pelo menos 3(três) caracteres para pesquisar.")},
        Recusa{"competencia_nao_escolhida",
               [](TFormEscolherProcessoNovo2& f) {
                   f.pgConsulta->setCurrentWidget(f.tabParte);
                   f.EdtParte->setText(QStringLiteral("JOSE"));
                   // Unticking the option for all competences without choosing one leaves the
                   // filter undefined, which is refused instead of being read as no filter.
                   f.chkCompetencia->setChecked(false);
               },
               QStringLiteral("Escolha uma competência ou marque a opção Todas as Competências.")},
        Recusa{"status_nao_escolhido",
               [](TFormEscolherProcessoNovo2& f) {
                   f.pgConsulta->setCurrentWidget(f.tabParte);
                   f.EdtParte->setText(QStringLiteral("JOSE"));
                   f.chkProcessoStatus->setChecked(false);
               },
               QStringLiteral("Escolha um status ou marque a opção Todos os Status.")},
        Recusa{"cpf_invalido",
               [](TFormEscolherProcessoNovo2& f) {
                   f.pgConsulta->setCurrentWidget(f.tabParte);
                   // The check digits computed for the first nine digits are 25, so the 26 typed
                   // here fails on the last one alone.
                   f.StrNumeroDocumento->setText(QStringLiteral("52998224726"));
               },
               QStringLiteral("CPF inválido !")},
        Recusa{"numero_antigo_com_letras",
               [](TFormEscolherProcessoNovo2& f) {
                   // The numbering mode is switched first, because the old number counts only in
                   // that mode; in the first case of this list the same button asks for the unique
                   // number.
                   f.BuscaProcesso->SetModoNumeracao(TBuscaProcesso::ModoNumeroAntigo);
                   f.edtNumeroAntigo->setText(QStringLiteral("12A"));
               },
               QStringLiteral("O número antigo do processo deve conter apenas dígitos.")}),
    [](const ::testing::TestParamInfo<Recusa>& info) { return std::string(info.param.nome); });

// The count of every search mode through the form, and the commands that
// follow whether there are rows.
struct Contagem {
    const char* nome;
    std::function<void(TFormEscolherProcessoNovo2&)> preparar;
    // Zero also selects the other label text and means that the commands must be disabled.
    int processos;
};

void PrintTo(const Contagem& caso, std::ostream* saida) {
    *saida << caso.nome;
}

class ContagemDaPesquisa : public FormEscolherProcessoTest,
                           public ::testing::WithParamInterface<Contagem> {};

// The same expected number is checked against the label, the record count and the enabled state of
// the commands, so a label that disagrees with the grid fails here.
TEST_P(ContagemDaPesquisa, MostraQuantosEncontrou) {
    auto form = Abrir();
    GetParam().preparar(*form);
    form->btPesquisar->click();
    const int processos = GetParam().processos;
    EXPECT_EQ(form->lbQtProcessos->text(),
              processos ? QStringLiteral("Foram encontrados %1 processos.").arg(processos)
                        : QStringLiteral("Não foram encontrados processos."));
    EXPECT_EQ(form->SqlPrincipal->RecordCount(), processos);
    // The row commands and the parties list need a current row, so they are enabled exactly when
    // the search found something.
    for (QWidget* comando : std::initializer_list<QWidget*>{form->btnSelecionar, form->btDetalhar,
                                                            form->cbListaPartes})
        EXPECT_EQ(comando->isEnabled(), processos > 0) << comando->objectName().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Modos, ContagemDaPesquisa,
    ::testing::Values(Contagem{"parte_pelo_inicio",
                               [](TFormEscolherProcessoNovo2& f) {
                                   f.pgConsulta->setCurrentWidget(f.tabParte);
                                   // The padding is deliberate: the name must match as if typed
                                   // without it, and finds the same three cases as the unpadded
                                   // name in the tests below.
                                   f.EdtParte->setText(QStringLiteral("  JOSE APARECIDO "));
                               },
                               3},
                      Contagem{"parte_inexistente",
                               [](TFormEscolherProcessoNovo2& f) {
                                   f.pgConsulta->setCurrentWidget(f.tabParte);
                                   f.EdtParte->setText(QStringLiteral("FULANO DE TAL"));
                               },
                               0},
                      Contagem{"duas_letras_com_nascimento",
                               [](TFormEscolherProcessoNovo2& f) {
                                   f.pgConsulta->setCurrentWidget(f.tabParte);
                                   // Two letters alone are refused in the suite above; with a
                                   // birth date beside them the search is accepted.
                                   f.EdtParte->setText(QStringLiteral("JO"));
                                   f.dtaNascimento->setText(QStringLiteral("15/01/1990"));
                               },
                               1},
                      Contagem{"duas_letras_com_cnpj",
                               [](TFormEscolherProcessoNovo2& f) {
                                   f.pgConsulta->setCurrentWidget(f.tabParte);
                                   f.EdtParte->setText(QStringLiteral("CO"));
                                   // The CPF refusal above leaves the document type alone, so a
                                   // 14-digit CNPJ needs the other entry chosen before the number
                                   // goes in. The document also lifts the three-character minimum
                                   // for the name.
                                   f.intTipoDocumentoId->setCurrentIndex(1);
                                   f.StrNumeroDocumento->setText(QStringLiteral("11222333000181"));
                               },
                               1},
                      Contagem{"parte_reu",
                               [](TFormEscolherProcessoNovo2& f) {
                                   f.pgConsulta->setCurrentWidget(f.tabParte);
                                   f.EdtParte->setText(QStringLiteral("JOSE APARECIDO"));
                                   // With Reu ticked, the name that finds three cases in the first
                                   // entry is narrowed to one.
                                   f.Reu->setChecked(true);
                               },
                               1},
                      Contagem{"advogado_nome",
                               [](TFormEscolherProcessoNovo2& f) {
                                   f.pgConsulta->setCurrentWidget(f.tabAdvogado);
                                   f.edtAdvogado->setText(QStringLiteral("LUCIANA"));
                               },
                               2},
                      Contagem{"advogado_oab",
                               [](TFormEscolherProcessoNovo2& f) {
                                   f.pgConsulta->setCurrentWidget(f.tabAdvogado);
                                   f.edtOAB->setText(QStringLiteral("12345"));
                               },
                               2},
                      Contagem{"boleto_11",
                               [](TFormEscolherProcessoNovo2& f) {
                                   f.pgConsulta->setCurrentWidget(f.tabOutros);
                                   f.edtBoleto->setText(QStringLiteral("12345678901"));
                               },
                               2},
                      Contagem{"boleto_17",
                               [](TFormEscolherProcessoNovo2& f) {
                                   f.pgConsulta->setCurrentWidget(f.tabOutros);
                                   // Starts with the same eleven digits as the case above. The
                                   // short form finds two cases and the full seventeen digits only
                                   // one of them.
                                   f.edtBoleto->setText(QStringLiteral("12345678901234567"));
                               },
                               1},
                      Contagem{"precatoria",
                               [](TFormEscolherProcessoNovo2& f) {
                                   f.pgConsulta->setCurrentWidget(f.tabOutros);
                                   f.edtPrecatoria->setText(QStringLiteral("0457/2024"));
                               },
                               1}),
    [](const ::testing::TestParamInfo<Contagem>& info) { return std::string(info.param.nome); });

// A unique number with one hit opens its summary at once in the
// consultation, and hands the case back in the chooser.
TEST_F(FormEscolherProcessoTest, NumeroUnicoComUmResultado) {
    // Fills the six separate fields of the unique number 0000124-62.2024.8.26.4101. It is shared
    // by both halves of the test, so the only difference between them is the mode of the form.
    const auto digitar = [](TFormEscolherProcessoNovo2& f) {
        f.edtNumero->setText(QStringLiteral("0000124"));
        f.edtDV->setText(QStringLiteral("62"));
        f.edtAno->setText(QStringLiteral("2024"));
        f.edtJ->setText(QStringLiteral("8"));
        f.edtTR->setText(QStringLiteral("26"));
        f.edtSequencial->setText(QStringLiteral("4101"));
    };
    {
        // The block destroys the consultation form before the chooser is opened.
        auto consulta = Abrir();
        digitar(*consulta);
        int resumido = 0;
        // Must be registered before the click: the summary is modal, so the click returns only
        // once the summary has closed, and it is this handler that closes it. If no summary
        // opened, resumido would stay 0 and the check below would fail.
        AoAbrirModal<TFormResumoProcesso>([&resumido](TFormResumoProcesso* resumo) {
            resumido = resumo->SqlProcesso->FieldByName("intProcessoId").AsInteger();
            resumo->Fechar->click();
        });
        consulta->btPesquisar->click();
        EXPECT_EQ(resumido, 124);
        // The entry is emptied for the next number.
        EXPECT_TRUE(consulta->edtNumero->text().isEmpty());
    }
    // In the chooser the same single hit opens no summary. The case goes to ProcessoEscolhido and
    // the form closes without being marked as cancelled.
    auto escolha = Abrir(true);
    digitar(*escolha);
    escolha->btPesquisar->click();
    EXPECT_EQ(escolha->ProcessoEscolhido, 124);
    EXPECT_FALSE(escolha->isVisible());
    EXPECT_FALSE(escolha->Cancelado);
}

// The old number reaches the case by its internal id.
TEST_F(FormEscolherProcessoTest, NumeroAntigoEscolhe) {
    auto escolha = Abrir(true);
    // A named variable is needed because FormKeyDown changes the key it is given, setting it to 0
    // once handled.
    int tecla = Qt::Key_F2;
    escolha->FormKeyDown(tecla, Qt::NoModifier);
    EXPECT_EQ(escolha->BuscaProcesso->ModoNumeracao(), TBuscaProcesso::ModoNumeroAntigo);
    escolha->edtNumeroAntigo->setText(QStringLiteral("123"));
    escolha->btPesquisar->click();
    EXPECT_EQ(escolha->ProcessoEscolhido, 123);
}

// A secret case of another registry office: its row shows, masked in the
// columns the grid masks, and it can be neither detailed nor chosen.
TEST_F(FormEscolherProcessoTest, SegredoDeOutraSecretariaNaoAbre) {
    // The consultation is tried through btDetalhar and the chooser through btnSelecionar; both
    // must give the same refusal.
    for (bool modoEscolha : {false, true}) {
        SCOPED_TRACE(modoEscolha);
        // The chooser of a session with a registry office lists only that
        // office's cases; without one it lists every office's.
        if (modoEscolha) sessao->CartorioId = -1;
        auto form = Abrir(modoEscolha);
        PesquisarParte(*form, QStringLiteral("JOSE APARECIDO"));
        const int secreto = Linha(*form, 202);
        const int publico = Linha(*form, 123);
        ASSERT_GE(secreto, 0);
        // Case 123 comes from the same search and must show its own values in these columns, which
        // proves that the mask depends on the row and not on the column.
        for (const char* campo : {"strSetor", "strVara", "strCompetencia", "strClasseCNJ",
                                  "dtaDistribuicao", "strCartorio", "Mae", "dtaNascimento"}) {
            EXPECT_EQ(form->TextoCelula(secreto, QLatin1String(campo)), kSegredo) << campo;
            EXPECT_NE(form->TextoCelula(publico, QLatin1String(campo)), kSegredo) << campo;
        }
        // The unique number is not masked, so the user can still tell which case the row stands
        // for.
        EXPECT_EQ(form->TextoCelula(secreto, QStringLiteral("strNumeroUnico")),
                  QStringLiteral("0000202-53.2024.8.26.4102"));
        // The calls to Linha left the cursor on case 123, so it is moved back to the secret row,
        // converting from 0-based to 1-based.
        form->SqlPrincipal->setRecNo(secreto + 1);
        mensagens.Limpar();
        if (modoEscolha)
            form->btnSelecionar->click();
        else
            form->btDetalhar->click();
        EXPECT_EQ(
            mensagens.Textos(),
            QStringList{QStringLiteral("Processo em Segredo de Justiça ou de outra secretaria.")});
        // -1 means that no case was chosen. Together with the form still being visible, it shows
        // that the refusal lets the user pick another row.
        EXPECT_EQ(form->ProcessoEscolhido, -1);
        EXPECT_TRUE(form->isVisible());
    }
}

// Who sees a secret row: its own registry office, sector 205, the
// accounting, pre-distribution and external-distribution menus, and the
// psychosocial menu for the cases lying in the session's sector. A secret
// case of competence 6 keeps its sector, court and office visible.
struct VisaoSegredo {
    const char* nome;
    const char* papel;  // the menu role of the clerk who searches
    // -1 stands for no registry office: it is written to the database as null and read back from
    // the session as -1.
    int cartorio;
    int setor;
    // Null means that no menu is reported as visible, so only the office or the sector can open
    // the secret rows.
    const char* menu;
    bool vePrisional;  // case 202: office 2, sector 3
    bool veInfancia;   // case 203: office 2, sector 3, competence 6
};

void PrintTo(const VisaoSegredo& caso, std::ostream* saida) {
    *saida << caso.nome;
}

class SegredoNaGrade : public FormEscolherProcessoTest,
                       public ::testing::WithParamInterface<VisaoSegredo> {};

// Places the role's user at the given office and sector, logs in, and then compares the grid with
// the expectation for cases 203 and 202. For case 202 the grid and ValidaEscolhaProcesso must
// agree: a row that shows its court can be chosen, a masked one cannot.
TEST_P(SegredoNaGrade, MascaraConformeASessao) {
    const VisaoSegredo& visao = GetParam();
    // The role's test user, registered at the office and sector of the case.
    Query lotacao(Admin(),
                  QStringLiteral("update tblUsuarioPerfil up set intCartorioId = :cartorio,"
                                 " intSetorId = :setor from tblPerfil pf"
                                 " where pf.intPerfilId = up.intPerfilId"
                                 "   and pf.strUsuarioPerfil = 'perfil_teste_' || lower(:papel)"));
    // The profile is updated before the login, because the session takes its office and sector
    // from there.
    lotacao.ParamByName("cartorio") = visao.cartorio < 0 ? QVariant() : QVariant(visao.cartorio);
    lotacao.ParamByName("setor") = visao.setor;
    lotacao.ParamByName("papel") = QString::fromLatin1(visao.papel);
    lotacao.ExecSQL();
    EntrarComoPapel(QString::fromLatin1(visao.papel));
    // These guards stop the test if the update matched no profile or the login did not pick it up;
    // otherwise the masks would be judged for the wrong session.
    ASSERT_EQ(sessao->CartorioId, visao.cartorio);
    ASSERT_EQ(sessao->SetorId, visao.setor);
    if (visao.menu) MostrarMenu(visao.menu);
    auto form = Abrir();
    PesquisarParte(*form, QStringLiteral("ANA CLARA MOURA"));
    const int infancia = Linha(*form, 203);
    ASSERT_GE(infancia, 0);
    // Compared with a literal that has no trailing space, since that is how this column is masked
    // for competence 6. Against kSegredo the inequality would hold even for a masked row.
    EXPECT_EQ(form->TextoCelula(infancia, QStringLiteral("strCompetencia")) !=
                  QStringLiteral(" SEGREDO DE JUSTIÇA"),
              visao.veInfancia);
    // Competence 6 never hides where the case lies.
    EXPECT_EQ(form->TextoCelula(infancia, QStringLiteral("strVara")),
              QStringLiteral("2ª Vara Criminal"));
    EXPECT_EQ(form->TextoCelula(infancia, QStringLiteral("strSetor")),
              QStringLiteral("Secretaria da 2ª Vara Criminal"));
    PesquisarParte(*form, QStringLiteral("JOAO BATISTA FERREIRA"));
    const int prisional = Linha(*form, 202);
    ASSERT_GE(prisional, 0);
    // Case 202 is not of competence 6, so its court is hidden along with the rest, and this one
    // column is enough to tell whether the row is masked.
    EXPECT_EQ(form->TextoCelula(prisional, QStringLiteral("strVara")) != kSegredo,
              visao.vePrisional);
    // ValidaEscolhaProcesso judges the current record, so the cursor is put on the row first.
    form->SqlPrincipal->setRecNo(prisional + 1);
    mensagens.Limpar();
    EXPECT_EQ(form->ValidaEscolhaProcesso(), visao.vePrisional);
    // Being allowed goes with silence and being refused goes with a message, so one flag serves
    // both checks.
    EXPECT_EQ(mensagens.Textos().isEmpty(), visao.vePrisional);
}

// The two cases lie in office 2, sector 3. Office 1 sees neither and office 2 sees both. Sector
// 205 needs no office or menu, and the accounting and external distribution menus are enough from
// sector 2. The psychosocial menu is not enough by itself: it opens the cases from sector 3 but
// not from sector 4.
INSTANTIATE_TEST_SUITE_P(
    Sessoes, SegredoNaGrade,
    ::testing::Values(VisaoSegredo{"outro_cartorio", "rolCartorio", 1, 2, nullptr, false, false},
                      VisaoSegredo{"mesmo_cartorio", "rolCartorio", 2, 3, nullptr, true, true},
                      VisaoSegredo{"setor_205", "rolDistribuicao", -1, 205, nullptr, true, true},
                      VisaoSegredo{"contadoria", "rolContadoria", 1, 2, "menuContadoria", true,
                                   true},
                      VisaoSegredo{"distribuicao_externa", "rolDistribuicaoExterna", -1, 2,
                                   "menuDistribuicaoExterna", true, true},
                      VisaoSegredo{"psicossocial_no_setor", "rolPsicossocial", -1, 3,
                                   "menuPsicossocial", true, true},
                      VisaoSegredo{"psicossocial_fora_do_setor", "rolPsicossocial", -1, 4,
                                   "menuPsicossocial", false, false}),
    [](const ::testing::TestParamInfo<VisaoSegredo>& info) {
        return std::string(info.param.nome);
    });

// Logged on as a clerk of office 1, the names of a secret case of office 2
// never reach the form: the procedure sends them masked, and the case's
// links are not there at all for the parties list.
TEST_F(FormEscolherProcessoTest, NomesDoSegredoNaoChegamAEstacao) {
    auto form = Abrir();
    PesquisarParte(*form, QStringLiteral("JOSE APARECIDO"));
    // The secret case is still counted among the three; only its contents are withheld.
    ASSERT_EQ(form->SqlPrincipal->RecordCount(), 3);
    const int secreto = Linha(*form, 202);
    form->SqlPrincipal->setRecNo(secreto + 1);
    // Read from the dataset and not through TextoCelula, so the mask found here came with the data
    // and was not put on by the grid.
    for (const char* campo :
         {"Item", "NumDocto", "dtaNascimento", "Mae", "strEndereco", "strComplemento", "strBairro"})
        EXPECT_EQ(form->SqlPrincipal->FieldByName(QLatin1String(campo)).AsString(), kSegredo)
            << campo;
    // A null id means that the masked row does not point to the party's register either.
    EXPECT_TRUE(form->SqlPrincipal->FieldByName("ItemId").IsNull());

    // setChecked does not emit clicked, so the click handler is called directly afterwards.
    form->cbListaPartes->setChecked(true);
    form->cbListaPartesClick();
    EXPECT_FALSE(form->grpPartes->isHidden());
    EXPECT_EQ(form->SqlParteVinculada->RecordCount(), 0);
    // A case of the session's own office lists its parties.
    form->SqlPrincipal->setRecNo(Linha(*form, 123) + 1);
    form->SqlParteVinculada->First();
    // The stored name carries an accent that the search text lacks, and the case was still found.
    EXPECT_EQ(form->SqlParteVinculada->FieldByName("strParte").AsString(),
              QStringLiteral("JOSÉ APARECIDO DA SILVA"));
}

// The multiple chooser searches on show for the given name and hands back
// the selected cases in the order they were selected.
TEST_F(FormEscolherProcessoTest, SelecaoMultipla) {
    // A session without a registry office (the distribution desk) chooses
    // among every office's cases.
    EntrarComo(kDistribuidor);
    // Abrir is not used because the multiple selection and the name must be in place before show,
    // which selects the party page and runs the search by itself.
    auto form = TFormModelo::Criar<TFormEscolherProcessoNovo2>(nullptr);
    form->ModoEscolha = true;
    form->SelecaoMultipla = true;
    form->EdtParte->setText(QStringLiteral("MINISTERIO PUBLICO"));
    form->show();
    EXPECT_EQ(form->pgConsulta->currentWidget(), form->tabParte);
    EXPECT_FALSE(form->cbSelecionaTudo->isHidden());
    // 201, 202, 204 and 205.
    ASSERT_EQ(form->SqlPrincipal->RecordCount(), 4);

    mensagens.Limpar();
    // Rows alone are not a selection: four cases are listed, yet none is handed back until one is
    // selected.
    form->btnSelecionar->click();
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Nenhum processo selecionado!")});

    // Rows found first: moving the cursor selects its row alone.
    const int linhas[] = {Linha(*form, 204), Linha(*form, 201), Linha(*form, 205)};
    QItemSelectionModel* selecao = form->grdProcessos->selectionModel();
    // Linha moved the cursor and so selected a row, which has to be dropped before the three
    // wanted rows are added.
    selecao->clearSelection();
    for (int linha : linhas)
        selecao->select(form->grdProcessos->model()->index(linha, 0),
                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    form->btnSelecionar->click();
    // Follows the order of selection, and each number is followed by a comma, the last one
    // included. Code that splits this list gets an empty piece at the end.
    EXPECT_EQ(form->ProcessosEscolhidos, QStringLiteral("204,201,205,"));
    EXPECT_FALSE(form->isVisible());

    // The same form is shown again after it closed. Since each case brings one comma, counting
    // commas gives the number of cases, here the four that were listed.
    form->show();
    form->cbSelecionaTudo->setChecked(true);
    form->cbSelecionaTudoClick();
    form->btnSelecionar->click();
    EXPECT_EQ(form->ProcessosEscolhidos.count(u','), 4);
}

// "Fechar" marks the chooser cancelled; Esc clears the fields.
TEST_F(FormEscolherProcessoTest, FecharEEsc) {
    auto form = Abrir(true);
    PesquisarParte(*form, QStringLiteral("JOSE APARECIDO"));
    // Belongs to a page that is not in front, so its clearing shows that Esc reaches beyond the
    // current page.
    form->edtAdvogado->setText(QStringLiteral("X"));
    int tecla = Qt::Key_Escape;
    form->FormKeyDown(tecla, Qt::NoModifier);
    EXPECT_TRUE(form->EdtParte->text().isEmpty());
    EXPECT_TRUE(form->edtAdvogado->text().isEmpty());
    form->FecharClick();
    EXPECT_TRUE(form->Cancelado);
    // Closing the form also closes the query, so no rows stay open behind a cancelled choice.
    EXPECT_FALSE(form->SqlPrincipal->Active());
    EXPECT_FALSE(form->isVisible());
}

// The party report and the party register come with the program; both
// receive the matched party.
TEST_F(FormEscolherProcessoTest, ImprimirEAlterarParteSeguemAParte) {
    auto form = Abrir();
    PesquisarParte(*form, QStringLiteral("MARIA DAS GRACAS"));
    EXPECT_TRUE(form->btnImprimir->isEnabled());
    EXPECT_TRUE(form->AlterarCadastrodaParte1->isVisible());
    EXPECT_TRUE(form->AlterarCadastrodaParte1->isEnabled());

    FiltroRelatorioParte impresso;
    int alterada = 0;
    // Both hooks are static and shared by all instances of the form, so the program's own
    // functions are kept here to be put back after the clicks.
    const auto imprimirDoPrograma = TFormEscolherProcessoNovo2::ImprimirRelatorioParte;
    const auto alterarDoPrograma = TFormEscolherProcessoNovo2::AlterarCadastroParte;
    // The replacements only record what they receive. They hold references to impresso and
    // alterada, so they must not stay installed once this test returns.
    TFormEscolherProcessoNovo2::ImprimirRelatorioParte =
        [&](QWidget*, const FiltroRelatorioParte& f) { impresso = f; };
    TFormEscolherProcessoNovo2::AlterarCadastroParte = [&](QWidget*, int parte) {
        alterada = parte;
    };
    // Goes to the lawyer page and back before searching again, to show that a change of page does
    // not keep the next party search from enabling the report.
    form->pgConsulta->setCurrentWidget(form->tabAdvogado);
    form->pgConsulta->setCurrentWidget(form->tabParte);
    PesquisarParte(*form, QStringLiteral("MARIA DAS GRACAS"));
    ASSERT_TRUE(form->btnImprimir->isEnabled());
    form->btnImprimir->click();
    form->AlterarCadastrodaParte1->trigger();
    TFormEscolherProcessoNovo2::ImprimirRelatorioParte = imprimirDoPrograma;
    TFormEscolherProcessoNovo2::AlterarCadastroParte = alterarDoPrograma;
    // The report and the register must receive the same party, the one matched by the search.
    EXPECT_EQ(impresso.ParteId, 2);
    // No pole was chosen in the search, and "%" is the SQL LIKE pattern that matches any text.
    EXPECT_EQ(impresso.Polo, QStringLiteral("%"));
    EXPECT_EQ(impresso.ComarcaId, sessao->ComarcaId);
    EXPECT_EQ(alterada, 2);

    // The lawyer page hides the party register.
    form->pgConsulta->setCurrentWidget(form->tabAdvogado);
    form->edtAdvogado->setText(QStringLiteral("LUCIANA"));
    form->btPesquisar->click();
    // The lawyer search does find cases, so the command is hidden because of the page and not for
    // lack of rows.
    EXPECT_FALSE(form->AlterarCadastrodaParte1->isVisible());
}

// The keys of the pages.
TEST_F(FormEscolherProcessoTest, TeclasDasPaginas) {
    auto form = Abrir();
    struct Tecla {
        int tecla;
        QWidget* pagina;
        // -1 marks the keys that only change the page; for them the numbering mode is not checked.
        int modo;
    } teclas[] = {{Qt::Key_F4, form->tabParte, -1},
                  {Qt::Key_F5, form->tabAdvogado, -1},
                  {Qt::Key_F7, form->tabNumero, TBuscaProcesso::ModoLeitor},
                  {Qt::Key_F2, form->tabNumero, TBuscaProcesso::ModoNumeroAntigo},
                  {Qt::Key_F3, form->tabNumero, TBuscaProcesso::ModoNumeroUnico}};
    for (const Tecla& t : teclas) {
        // A copy is passed because the handler writes to it; 0 afterwards means that the key was
        // consumed and no other control should act on it.
        int tecla = t.tecla;
        form->FormKeyDown(tecla, Qt::NoModifier);
        EXPECT_EQ(tecla, 0);
        EXPECT_EQ(form->pgConsulta->currentWidget(), t.pagina);
        if (t.modo >= 0) {
            EXPECT_EQ(form->BuscaProcesso->ModoNumeracao(), t.modo);
        }
    }
}

}  // namespace

namespace {

// The popup's "Alterar Cadastro da Parte" opens the party register on the
// party the search matched, the one the row names.
TEST_F(FormEscolherProcessoTest, AlterarCadastroDaParteAbreOCadastroNaParte) {
    // Declared before the form, so it lives through the whole test and is destroyed after the
    // form.
    const AberturasRegistrosInstaladas aberturas;
    auto form = Abrir();
    PesquisarParte(*form, QStringLiteral("MARIA DAS GRACAS"));
    ASSERT_TRUE(form->AlterarCadastrodaParte1->isVisible());
    ASSERT_TRUE(form->AlterarCadastrodaParte1->isEnabled());
    // Read before the command runs, as the value to compare the register with. The assertion below
    // excludes the 0 that a missing id would give, which would make the comparison meaningless.
    const int parte = form->SqlPrincipal->FieldByName("ItemId").AsInteger();
    ASSERT_GT(parte, 0);
    QString codigo;
    QString nome;
    // Registered before trigger, because the register opens as a modal dialog and would otherwise
    // keep the test waiting. The texts are copied to local variables while the dialog exists, and
    // reject then closes it.
    AoAbrirModal<TFormCadastrarParte>([&](TFormCadastrarParte* cadastro) {
        codigo = cadastro->lblIdParte->text();
        nome = cadastro->tsDadosParte->strParte->text();
        cadastro->reject();
    });
    form->AlterarCadastrodaParte1->trigger();
    EXPECT_EQ(codigo, QString::number(parte));
    // The expected name is read from the table by the same id, so the check does not depend on a
    // name written into the test.
    EXPECT_EQ(
        nome,
        Valor(QStringLiteral("select strParte from tblParte where intParteId = %1").arg(parte))
            .toString());
    // Without this, an empty field and a query that returned nothing would compare as equal.
    EXPECT_FALSE(nome.isEmpty());
    EXPECT_TRUE(mensagens.Textos().isEmpty());
}

}  // namespace
