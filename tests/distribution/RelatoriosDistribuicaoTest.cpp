// The distribution listings on the demonstration distributions of March
// 2025 (db/demo/1097), run as the distribution clerk, whose menus open them:
// what each dialog refuses, what each report prints (read from the laid-out
// pages) and what the ';' file of the action-type listing holds.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QRadioButton>
#include <QTemporaryDir>

#include "distribution/AberturasRelatoriosDistribuicao.h"
#include "distribution/FormRelatorioDistribuicaoCancelada.h"
#include "distribution/FormRelatorioDistribuicaoCompetencia.h"
#include "distribution/FormRelatorioDistribuicaoDependenciaPrevencao.h"
#include "distribution/FormRelatorioProcessoDistribuido.h"
#include "distribution/FormRelatorioProcessoDistribuidoVara2.h"
#include "distribution/FormRelatorioProcessoTipoAcao.h"
#include "distribution/FormRelatorioTotalProcessoCompetencia.h"
#include "distribution/FormRelsDistExterna.h"
#include "distribution/FormSelecionarAnoCompetencia.h"
#include "distribution/FormSelecionarDataDistribuicao.h"
#include "distribution/FormSelecionarDataSegredo.h"
#include "distribution/FormSelecionarDataVara2.h"
#include "distribution/FormSelecionarProcessoTipoAcao.h"
#include "distribution/FrmRelatorioDistribuicoesCartorio.h"
#include "distribution/RelEstatisticoGrupoAcao.h"
#include "distribution/RelGrupoAcaoVara.h"
#include "distribution/RelatoriosDistribuicaoRegras.h"
#include "distribution/RelatoriosDistribuicoesCartorio.h"
#include "framework/AmbienteFormularios.h"
#include "framework/ControlesDados.h"
#include "framework/FormRelatorioBasico.h"
#include "support/EscolhaArquivoRoteiro.h"
#include "support/EscolhaLista.h"
#include "support/PaginasTeste.h"

using namespace relatorios_distribuicao;

namespace {

// Reads one element across the document in page order, then in the order the page holds it. An
// element printed once per page header gives one entry per page, which is why many callers compare
// value(0). value(0) on an empty list gives an empty string, so a missing element fails the
// comparison instead of stopping the program.
QStringList Textos(const relatorio::Documento& doc, const QString& elemento) {
    QStringList textos;
    for (int p = 0; p < doc.NumeroPaginas(); ++p)
        for (const auto& item : doc.ItensDoElemento(p, elemento)) textos.append(item.texto);
    return textos;
}

// A ';' file read strictly: every quote opens and closes a field, a quoted
// field may hold ';', quotes and line breaks, nothing follows a closing
// quote but the separator or the line end, every line ends in CR LF. Fails
// the test on anything else.
QList<QStringList> LerCsv(const QByteArray& bytes) {
    // The three bytes are the UTF-8 byte order mark. The check only records a failure and parsing
    // goes on, so the first three bytes are dropped either way.
    QList<QStringList> linhas;
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    const QString texto = QString::fromUtf8(bytes.mid(3));
    QStringList campos;
    QString campo;
    // aspas is true while the reader stands inside a quoted field. fechou is true from the closing
    // quote until the next separator or line end, and it is what lets text after a closing quote
    // be reported.
    bool aspas = false, fechou = false;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (aspas) {
            if (c == u'"') {
                // A doubled quote inside a quoted field stands for one quote. For "a""b" the
                // reader adds a, sees two quotes, adds one and skips the other, then adds b; the
                // last quote has no twin, so it closes the field, which holds a"b.
                if (i + 1 < texto.size() && texto[i + 1] == u'"') {
                    campo += u'"';
                    ++i;
                } else {
                    aspas = false;
                    fechou = true;
                }
            } else {
                campo += c;
            }
            // Inside quotes the separator and line breaks are plain text, so the structural tests
            // below must not see this character.
            continue;
        }
        // The field is stored even when it is empty, so a;;b gives three fields and the column
        // positions stay true.
        if (c == u';') {
            campos << campo;
            campo.clear();
            fechou = false;
        } else if (c == u'\r') {
            EXPECT_TRUE(i + 1 < texto.size() && texto[i + 1] == u'\n') << "CR sem LF";
            // Steps over the LF of the pair, which would otherwise be reported as a bare LF at the
            // start of the next line. A blank line ends here as a list with one empty field, not
            // as an empty list, and the heading checks compare against that form.
            ++i;
            campos << campo;
            linhas << campos;
            campos.clear();
            campo.clear();
            fechou = false;
        } else if (c == u'"') {
            // An opening quote is accepted only as the first character of its field: ab"c fails
            // because ab has already been gathered.
            EXPECT_TRUE(campo.isEmpty() && !fechou) << "aspas no meio de um campo";
            aspas = true;
        } else {
            EXPECT_FALSE(fechou) << "texto depois das aspas";
            EXPECT_NE(c, u'\n') << "LF sem CR";
            campo += c;
        }
    }
    // Two different endings are told apart: a quote still open would have swallowed the rest of
    // the file as one field, while leftover text or fields mean that the last line was not closed
    // by its CR LF.
    EXPECT_FALSE(aspas) << "aspas abertas no fim";
    EXPECT_TRUE(campo.isEmpty() && campos.isEmpty()) << "última linha sem CR LF";
    return linhas;
}

// ---------------------------------------------------------------- rules

TEST(RelatoriosDistribuicaoRegras, RecusasDoFiltroPorTipoDeAcaoNaOrdem) {
    // The baseline that must pass. Each case below works on a copy of it and breaks only what it
    // names, so the fields not set here have to keep defaults that the rule accepts.
    DadosFiltroProcessoTipoAcao valido;
    valido.DataInicialPreenchida = valido.DataFinalPreenchida = true;
    valido.Inicio = valido.Fim = QDate(2025, 3, 1);  // one day is a period
    valido.TodasVaras = true;
    EXPECT_FALSE(RecusaProcessoTipoAcao(valido));

    // mudar spoils a valid filter, mensagem is the exact text expected and controle the name of
    // the control that the refusal points to. Several cases also carry the fault of a later check,
    // so a check moved out of its place returns another message and the test fails.
    struct Caso {
        std::function<void(DadosFiltroProcessoTipoAcao&)> mudar;
        const char* mensagem;
        const char* controle;
    } casos[] = {
        // Every fault at once: the start date is told first.
        {[](auto& d) {
             d = {};
             d.TodasCompetencias = d.TodasClasses = false;
         },
         "A data inicial deve ser preenchida", "DataInicial"},
        {[](auto& d) { d.DataFinalPreenchida = false; }, "A data final deve ser preenchida",
         "DataFinal"},
        {[](auto& d) {
             // The day before 1 March 2025 is 28 February, so the period is inverted by one day,
             // the smallest inversion there is. The missing court is added to prove that the
             // period is checked before it.
             d.Fim = d.Inicio.addDays(-1);
             d.TodasVaras = false;
         },
         "A data inicial NÃO pode ser maior que a data final.", "DataInicial"},
        {[](auto& d) {
             d.TodasVaras = false;
             d.TodasCompetencias = false;
         },
         "Informe a Vara.", "intVaraId"},
        {[](auto& d) {
             d.TodasCompetencias = false;
             d.TodasClasses = false;
         },
         "A Competência / Natureza deve ser informada", "dbLkpCompetenciaNatureza"},
        {[](auto& d) {
             d.TodasCompetencias = false;
             // A chosen competence satisfies the competence check although "all" is off, so the
             // rule goes on and reaches the class check, the last one in this order.
             d.CompetenciaEscolhida = true;
             d.TodasClasses = false;
         },
         "A Classe CNJ / Tipo Ação deve ser informada", "dbLkpCNJTipo"},
    };
    for (const Caso& c : casos) {
        // A fresh copy for each case keeps the faults from piling up from one case to the next.
        DadosFiltroProcessoTipoAcao d = valido;
        c.mudar(d);
        const auto recusa = RecusaProcessoTipoAcao(d);
        // The refusal is an optional and is dereferenced just below, so an accepted filter has to
        // end the test here.
        ASSERT_TRUE(recusa) << c.mensagem;
        EXPECT_EQ(recusa->Mensagem, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(recusa->Controle, QString::fromLatin1(c.controle));
    }
}

// The statistics rule has its own texts and its own order: start date, end date, period, court,
// status, competence, class. The baseline names one court through VaraEscolhida, while the status,
// competence and class filters stay at defaults that the rule accepts.
TEST(RelatoriosDistribuicaoRegras, RecusasDaEstatisticaNaOrdem) {
    DadosFiltroEstatistica valido;
    valido.DataInicialPreenchida = valido.DataFinalPreenchida = true;
    valido.Inicio = QDate(2025, 3, 1);
    valido.Fim = QDate(2025, 3, 31);
    valido.VaraEscolhida = true;
    EXPECT_FALSE(RecusaEstatistica(valido));
    struct Caso {
        std::function<void(DadosFiltroEstatistica&)> mudar;
        const char* mensagem;
    } casos[] = {
        {[](auto& d) { d.DataInicialPreenchida = d.DataFinalPreenchida = false; },
         "A data inicial deve ser preenchida"},
        {[](auto& d) { d.DataFinalPreenchida = false; }, "A data final deve ser preenchida"},
        {[](auto& d) {
             // The period runs from 1 March back to 28 February and the court is missing too. The
             // period message must win, and its wording differs from the one of the action-type
             // filter.
             d.Fim = d.Inicio.addDays(-1);
             d.VaraEscolhida = false;
         },
         "A data final deve ser maior ou igual a data inicial"},
        {[](auto& d) {
             // From here on each fault is paired with that of the following check: court with
             // status, status with competence, competence with class. The last case has the class
             // fault alone.
             d.VaraEscolhida = false;
             d.TodosStatus = false;
         },
         "Informe a Vara."},
        {[](auto& d) {
             d.TodosStatus = false;
             d.TodasCompetencias = false;
         },
         "O status deve ser informado"},
        {[](auto& d) {
             d.TodasCompetencias = false;
             d.TodasClasses = false;
         },
         "A competência / natureza deve ser informada"},
        {[](auto& d) { d.TodasClasses = false; }, "A Classe CNJ / tipo ação deve ser informada"},
    };
    // Only the message is compared here; the control, which the action-type cases also verify, is
    // left out.
    for (const Caso& c : casos) {
        DadosFiltroEstatistica d = valido;
        c.mudar(d);
        const auto recusa = RecusaEstatistica(d);
        ASSERT_TRUE(recusa) << c.mensagem;
        EXPECT_EQ(recusa->Mensagem, QString::fromUtf8(c.mensagem));
    }
}

TEST(RelatoriosDistribuicaoRegras, AnoDaMascaraEDataDoArquivo) {
    // ano is the year expected from the text, or nullopt when the text is no year. The underscores
    // are the blanks of the input mask: 12__ has two digits and is refused, and a letter among the
    // digits is refused too, while a leading space before four digits is ignored.
    struct Ano {
        const char* texto;
        std::optional<int> ano;
    } anos[] = {{"2024", 2024},         {"12__", std::nullopt}, {"____", std::nullopt},
                {"20a4", std::nullopt}, {" 1999", 1999},        {"", std::nullopt}};
    for (const Ano& a : anos)
        EXPECT_EQ(AnoInformado(QString::fromLatin1(a.texto)), a.ano) << a.texto;
    // The fields are the year text, whether all competences are marked and whether one is chosen.
    // In this line "all" is on, so the year alone causes the refusal; in the next the year is good
    // and neither way of giving a competence is met.
    EXPECT_EQ(RecusaAnoCompetencia({QStringLiteral("12__"), true, false})->Mensagem,
              QStringLiteral("O ano informado é inválido!"));
    EXPECT_EQ(RecusaAnoCompetencia({QStringLiteral("2024"), false, false})->Mensagem,
              QStringLiteral("Informe uma Competência ou Marque todas as competência."));
    // "Todas as Competências" ignores a competence left in the list.
    EXPECT_FALSE(RecusaAnoCompetencia({QStringLiteral("2024"), true, true}));

    // Midnight is written as the date alone, while any other time, here the last second of the
    // month, is written in full. An invalid date and time gives empty text.
    EXPECT_EQ(DataHoraExportacao(QDateTime(QDate(2025, 3, 1), QTime(0, 0))),
              QStringLiteral("01/03/2025"));
    EXPECT_EQ(DataHoraExportacao(QDateTime(QDate(2025, 3, 31), QTime(23, 59, 59))),
              QStringLiteral("31/03/2025 23:59:59"));
    EXPECT_EQ(DataHoraExportacao(QDateTime()), QString());
}

// ---------------------------------------------------------------- reports

class RelatoriosDistribuicaoTest : public AmbienteFormularios {
  protected:
    // An ASSERT that fails in the base SetUp only returns from that function, so the fatal failure
    // has to be tested here; otherwise the login would run on an environment that was not built.
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        EntrarComo(kDistribuidor);
    }
    // Fills both fields with midnight of the given days and checks nothing: the dialog judges the
    // period when its print button is clicked. The end day counts in full although its value is
    // midnight, as the distribution of 31 March at 23:59:59 shows in the tests below.
    static void Periodo(TFormSelecionarData& d, QDate inicio, QDate fim) {
        d.DataInicial->SetDate(inicio.startOfDay());
        d.DataFinal->SetDate(fim.startOfDay());
    }
    // Whether the session may read the case (a secret case of an office may
    // be kept from it by the row policy).
    bool SessaoVe(int processo) {
        // The count runs on the session's own connection, so the row policy of the logged user
        // applies: 1 when the case is visible and 0 when it is hidden. Call it after the login
        // whose view matters, because another role may get another answer.
        Query q(sessao->Conexao,
                QStringLiteral("select count(*) from tblProcesso"
                               " where intProcessoId = :id and intMunicipioComarcaId = 2101"));
        q.ParamByName("id") = processo;
        q.Open();
        return q.Fields(0).AsInteger() == 1;
    }
    // Fetches the printed case number from the database, so that the expectations can name cases
    // by their id and need no copy of the number.
    QString Numero(int processo) {
        return Valor(
                   QStringLiteral("select strNumeroUnico from tblProcesso where intProcessoId = %1"
                                  " and intMunicipioComarcaId = 2101")
                       .arg(processo))
            .toString();
    }

    // Reports in the order they were produced, filled by the callbacks that stand in for showing
    // them. push_back may move the elements, so a reference taken with back() must not be used
    // after another report has been generated.
    std::vector<relatorio::Documento> documentos;
};

const QDate kMarco1(2025, 3, 1);
const QDate kMarco31(2025, 3, 31);

// Each cancelled distribution once, however many times the case was
// cancelled; the period starts at midnight of its first day.
TEST_F(RelatoriosDistribuicaoTest, DistribuicoesCanceladas) {
    // Moves one of the two cancelled distributions to the exact first instant of the period. A
    // filter that used "after" instead of "from" the start date would lose it, and the listing
    // would show one line instead of two.
    ExecutarAdmin(QStringLiteral(
        "update tblDistribuicao set dtaDistribuicao = timestamp '2025-03-03 00:00:00'"
        " where intProcessoId = 5886 and intMunicipioComarcaId = 2101"
        "   and dtaDistribuicao = timestamp '2025-03-03 09:30:00'"));
    // The handler is registered before the launch because the launch runs the dialog modally: by
    // the time it returns, the dialog has already been filled in and closed.
    AoAbrirModal<TFormSelecionarData>([](TFormSelecionarData* d) {
        Periodo(*d, QDate(2025, 3, 3), QDate(2025, 3, 4));
        d->btnImprimirClick();
    });
    // The launch returns true when a report was asked for. The callback lays the pages out with
    // Gerar and keeps them, so the test can read the texts without a preview window.
    ASSERT_TRUE(LancarDistribuicoesCanceladas(
        janela.get(), [this](TFormRelatorioBasico& r) { documentos.push_back(r.Gerar()); }));
    ASSERT_EQ(documentos.size(), 1u) << mensagens.Textos().join(u'|').toStdString();
    const auto& doc = documentos.back();
    // The same case is listed twice because it has two cancelled distributions in the period, on 3
    // and on 4 March; the total below counts both lines.
    EXPECT_EQ(Textos(doc, QStringLiteral("intProcessoId")), (QStringList{"5886", "5886"}));
    EXPECT_EQ(Textos(doc, QStringLiteral("dtaDistribuicao")),
              (QStringList{"03/03/2025 00:00:00", "04/03/2025 10:00:00"}));
    EXPECT_EQ(Textos(doc, QStringLiteral("QRExpr1")), QStringList{"2"});
    EXPECT_EQ(Textos(doc, QStringLiteral("Titulo")).value(0),
              QStringLiteral("RELATÓRIO DE DISTRIBUIÇÕES CANCELADAS"));
    EXPECT_EQ(Textos(doc, QStringLiteral("LabInicial")).value(0), QStringLiteral("03/03/2025"));
    EXPECT_EQ(Textos(doc, QStringLiteral("LabFinal")).value(0), QStringLiteral("04/03/2025"));

    // A period that ends before it starts is refused by the dialog.
    mensagens.Limpar();
    // The refused print leaves the dialog open, so the handler has to cancel it as well; without
    // that click the modal call would not come back. The launch then returns false and the number
    // of documents stays at 1.
    AoAbrirModal<TFormSelecionarData>([](TFormSelecionarData* d) {
        Periodo(*d, QDate(2025, 3, 4), QDate(2025, 3, 3));
        d->btnImprimirClick();
        d->btnCancelarClick();
    });
    EXPECT_FALSE(LancarDistribuicoesCanceladas(
        janela.get(), [this](TFormRelatorioBasico& r) { documentos.push_back(r.Gerar()); }));
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("A data inicial NÃO pode ser maior que a data final.")});
    EXPECT_EQ(documentos.size(), 1u);
}

// Every distribution of the cases never cancelled; secret ones only when
// asked, their names masked either way; the origin by classification and
// the reason by the distribution's type.
TEST_F(RelatoriosDistribuicaoTest, ProcessosDistribuidosComPartes) {
    // Whether the clerk sees the secret case depends on the row policy, so the expected lists are
    // built from the answer instead of being fixed.
    const bool veSegredo = SessaoVe(5885);
    for (const bool comSegredo : {false, true}) {
        SCOPED_TRACE(comSegredo);
        // The flag is captured by value. The two passes leave two documents in a known order,
        // first without the secret cases and then with them.
        AoAbrirModal<TFormSelecionarDataSegredo>([comSegredo](TFormSelecionarDataSegredo* d) {
            Periodo(*d, kMarco1, kMarco31);
            d->chkSegredo->setChecked(comSegredo);
            d->btnImprimirClick();
        });
        ASSERT_TRUE(LancarProcessosDistribuidos(
            janela.get(), [this](TFormRelatorioBasico& r) { documentos.push_back(r.Gerar()); }));
    }
    ASSERT_EQ(documentos.size(), 2u) << mensagens.Textos().join(u'|').toStdString();
    const auto& semSegredo = documentos[0];
    const auto& comSegredo = documentos[1];
    // 5882 twice (its draw and its redistribution); 5886, cancelled, never.
    const QStringList publicos{"5881", "5888", "5882", "5882", "5883", "7101", "5884", "5887"};
    EXPECT_EQ(Textos(semSegredo, QStringLiteral("intProcessoId")), publicos);
    QStringList todos = publicos;
    // Position 7 lies between 5884 and 5887, where 5885 belongs in the order of the listing. When
    // the session cannot see the case, asking for secret ones gives the same list as before.
    if (veSegredo) todos.insert(7, QStringLiteral("5885"));
    EXPECT_EQ(Textos(comSegredo, QStringLiteral("intProcessoId")), todos);
    // The first and last lines sit on the very edges of the period, midnight of 1 March and the
    // last second of 31 March, so both ends are shown to be included.
    EXPECT_EQ(Textos(semSegredo, QStringLiteral("dtaDistribuicao")).value(0),
              QStringLiteral("01/03/2025 00:00:00"));
    EXPECT_EQ(Textos(semSegredo, QStringLiteral("dtaDistribuicao")).last(),
              QStringLiteral("31/03/2025 23:59:59"));

    // The origin line: competence, police district, requesting court.
    const QStringList tipos = Textos(semSegredo, QStringLiteral("LabTipo"));
    const QStringList origens = Textos(semSegredo, QStringLiteral("campo"));
    ASSERT_EQ(tipos.size(), publicos.size());
    EXPECT_EQ(tipos[0], QStringLiteral("Competência:"));
    EXPECT_EQ(origens[0], QStringLiteral("Cível"));
    EXPECT_EQ(tipos[1], QStringLiteral("Distrito Policial:"));
    EXPECT_EQ(origens[1], QStringLiteral("1º Distrito Policial de Vila Quiraz"));
    EXPECT_EQ(tipos.last(), QStringLiteral("Juízo Deprecante:"));
    EXPECT_EQ(origens.last(), QStringLiteral("Juízo da 4ª Vara Cível da Capital"));

    // Reasons only for the redistribution (5882's second line) and the
    // dependency; the single court's line right after the redistribution has none.
    EXPECT_EQ(Textos(semSegredo, QStringLiteral("labMotivo")),
              (QStringList{"Motivo:", "Processo Referência:"}));
    EXPECT_EQ(Textos(semSegredo, QStringLiteral("motivo")),
              (QStringList{"Impedimento do juiz da 1ª Vara Cível", "5881"}));

    // Parties: the removed one left out, the secret link masked, the lawyer on
    // his own line.
    const QStringList partes = Textos(semSegredo, QStringLiteral("strParte"));
    EXPECT_EQ(partes, (QStringList{"Lívia Cordeiro Bastos", "Transportes Serra Alta Ltda",
                                   "CÍCERO VALDEMAR FONTES", "LOJAS PRIMAVERA COMÉRCIO LTDA",
                                   "Osmar Tavares Quintela", "SEGREDO DE JUSTIÇA"}));
    // A lawyer's line only under a party that has one.
    EXPECT_EQ(Textos(semSegredo, QStringLiteral("stradvogado")).size(),
              Contar(QStringLiteral(
                  "select count(distinct pp.intProcessoParteId)"
                  " from tblProcessoParte pp join tblProcessoParteAdvogado a"
                  " on a.intProcessoParteId = pp.intProcessoParteId"
                  " where pp.intMunicipioComarcaId = 2101 and pp.bolParteExcluida = 'N'"
                  " and pp.intProcessoId in (5881, 5882, 5883, 5884, 5887, 5888, 7101)")));
    if (veSegredo) {
        // One masked name was already in the listing without secret cases, and the visible secret
        // case adds the second.
        EXPECT_EQ(Textos(comSegredo, QStringLiteral("strParte")).count(u"SEGREDO DE JUSTIÇA"), 2);
    }
    // The total counts distributions, not cases: eight lines, with 5882 counted twice.
    EXPECT_EQ(Textos(semSegredo, QStringLiteral("QRExpr1")),
              QStringList{QString::number(publicos.size())});
}

// The current distribution of type 2 or 3 only, grouped by type and court,
// with the case it refers to and who distributed it.
TEST_F(RelatoriosDistribuicaoTest, DependenciaEPrevencao) {
    // This dialog is shown without a modal loop, so the test can click it directly and no opening
    // handler is needed. The report callback must be set before the first print that succeeds.
    auto d = TFormSelecionarData::Criar<TFormSelecionarDataDistribuicao>(janela.get());
    d->MostrarRelatorio = [this](TFormRelatorioBasico& r) { documentos.push_back(r.Gerar()); };
    d->show();
    // The inverted period comes first, while no document exists yet, so an empty list proves that
    // the refusal stopped the report and did not merely add a message.
    Periodo(*d, kMarco31, kMarco1);
    d->btnImprimirClick();
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("A data inicial NÃO pode ser maior que a data final.")});
    EXPECT_TRUE(documentos.empty());

    Periodo(*d, kMarco1, kMarco31);
    d->btnImprimirClick();
    ASSERT_EQ(documentos.size(), 1u);
    EXPECT_TRUE(d->isVisible());  // open for another period
    const auto& doc = documentos.back();
    EXPECT_EQ(Textos(doc, QStringLiteral("periodo")).value(0),
              QStringLiteral("PERÍODO DE 01/03/2025 A 31/03/2025"));
    EXPECT_EQ(Textos(doc, QStringLiteral("strtipodistribuicao")),
              (QStringList{"Dependência", "Redistribuição"}));
    EXPECT_EQ(Textos(doc, QStringLiteral("strvara")),
              (QStringList{"1ª Vara Cível", "2ª Vara Cível"}));
    // The numbers follow the order of the groups: 5884 is the dependency at the first civil court
    // and 5882 the redistribution at the second. Only the dependency refers to another case, so
    // the reference and its class are printed once.
    EXPECT_EQ(Textos(doc, QStringLiteral("strNumeroUnico")),
              (QStringList{Numero(5884), Numero(5882)}));
    EXPECT_EQ(Textos(doc, QStringLiteral("strreferencia")),
              QStringList{QStringLiteral("Proc. Referência: ") + Numero(5881)});
    EXPECT_EQ(Textos(doc, QStringLiteral("strclassereferencia")),
              QStringList{QStringLiteral("Classe: Procedimento Comum Cível")});
    EXPECT_EQ(Textos(doc, QStringLiteral("LabTotalTipo")),
              (QStringList{"Total  Dependência", "Total  Redistribuição"}));
    EXPECT_EQ(Textos(doc, QStringLiteral("TotalTipo")), (QStringList{"1", "1"}));
    EXPECT_EQ(Textos(doc, QStringLiteral("QRExpr1")), QStringList{"2"});
    EXPECT_EQ(Textos(doc, QStringLiteral("StrNome")),
              (QStringList{"Dalva Moreira Pacheco", "Dalva Moreira Pacheco"}));
}

// The year by month, competence and court in one statement; a month without
// distributions shows 0; a year of fewer than four digits is refused.
TEST_F(RelatoriosDistribuicaoTest, DistribuicaoAnualPorCompetencia) {
    // The handler captures the fixture because it reads the messages between clicks. A refusal
    // keeps the same dialog open, so one opening covers both refusals and the print that is
    // accepted at the end.
    AoAbrirModal<TFormSelecionarAnoCompetencia>([this](TFormSelecionarAnoCompetencia* d) {
        d->Ano->setText(QStringLiteral("12"));
        d->btnImprimirClick();
        EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("O ano informado é inválido!")});
        d->Ano->setText(QStringLiteral("2025"));
        d->chkCompetencia->setChecked(false);
        d->btnImprimirClick();
        // Ultima is used because the message about the year is still in the list; the list was not
        // cleared between the two clicks.
        EXPECT_EQ(mensagens.Ultima(),
                  QStringLiteral("Informe uma Competência ou Marque todas as competência."));
        d->chkCompetencia->setChecked(true);
        d->btnImprimirClick();
    });
    ASSERT_TRUE(LancarDistribuicaoAnualCompetencia(
        janela.get(), [this](TFormRelatorioBasico& r) { documentos.push_back(r.Gerar()); }));
    ASSERT_EQ(documentos.size(), 1u);
    const auto& doc = documentos.back();
    EXPECT_EQ(Textos(doc, QStringLiteral("Periodo")).value(0),
              QStringLiteral("REFERENTE AO ANO DE 2025"));
    // Computes an expected figure straight from the tables, with the condition put in the place of
    // %1. The joins make the case (p) and the court (v) available, so a condition may filter on
    // competence or court name.
    auto contar = [this](const QString& condicao) {
        return QString::number(Contar(
            QStringLiteral(
                "select count(*) from tblDistribuicao d join tblProcesso p"
                " on p.intProcessoId = d.intProcessoId and p.intMunicipioComarcaId = 2101"
                " join tblVara v on v.intVaraId = d.intVaraId and v.intMunicipioComarcaId = 2101"
                " where d.intMunicipioComarcaId = 2101 and %1")
                .arg(condicao)));
    };
    // A range open at its end: a distribution late on 31 December still belongs to the year, which
    // a comparison with 2025-12-31 at midnight would lose.
    const QString ano =
        QStringLiteral("d.dtaDistribuicao >= '2025-01-01' and d.dtaDistribuicao < '2026-01-01'");
    EXPECT_EQ(Textos(doc, QStringLiteral("TotaltotalH")), QStringList{contar(ano)});
    // Each line is one competence and court of the year.
    const QStringList varas = Textos(doc, QStringLiteral("strVara"));
    const QStringList marco = Textos(doc, QStringLiteral("Marco"));
    const QStringList abril = Textos(doc, QStringLiteral("Abril"));
    const QStringList competencias = Textos(doc, QStringLiteral("strCompetencia"));
    // The court name and the month columns are read as parallel lists, so one index has to mean
    // the same line in each of them. The sizes are compared before that index is used.
    ASSERT_EQ(varas.size(), marco.size());
    const qsizetype civel = varas.indexOf(QStringLiteral("2ª Vara Cível"));
    // indexOf gives -1 when the court is missing, and that value must not reach the lists below.
    ASSERT_GE(civel, 0);
    EXPECT_EQ(marco[civel],
              contar(ano + QStringLiteral(" and extract(month from d.dtaDistribuicao) = 3"
                                          " and v.strVara = '2ª Vara Cível'"
                                          " and p.intCompetenciaId = 1")));
    EXPECT_EQ(abril[civel],
              contar(ano + QStringLiteral(" and extract(month from d.dtaDistribuicao) = 4"
                                          " and v.strVara = '2ª Vara Cível'"
                                          " and p.intCompetenciaId = 1")));
    EXPECT_TRUE(abril.contains(QStringLiteral("0")));
    // Ordered by competence: each competence's header once.
    EXPECT_EQ(competencias.size(), QSet<QString>(competencias.begin(), competencias.end()).size());
    EXPECT_EQ(Textos(doc, QStringLiteral("SubtotalH")).size(), competencias.size());
}

// The cases in progress whose current distribution falls in the period, by
// competence, and their sum.
TEST_F(RelatoriosDistribuicaoTest, ProcessosTramitandoPorCompetencia) {
    AoAbrirModal<TFormSelecionarData>([](TFormSelecionarData* d) {
        Periodo(*d, kMarco1, kMarco31);
        d->btnImprimirClick();
    });
    ASSERT_TRUE(LancarProcessosTramitandoCompetencia(
        janela.get(), [this](TFormRelatorioBasico& r) { documentos.push_back(r.Gerar()); }));
    ASSERT_EQ(documentos.size(), 1u);
    const auto& doc = documentos.back();
    // 5881 to 5887 but the cancelled 5886 (and the secret 5885 when hidden);
    // 7101 is in another status; 5888 is criminal.
    const int civeis = SessaoVe(5885) ? 6 : 5;
    EXPECT_EQ(Textos(doc, QStringLiteral("strCompetencia")), (QStringList{"Cível", "Criminal"}));
    EXPECT_EQ(Textos(doc, QStringLiteral("intQuantidade")),
              (QStringList{QString::number(civeis), "1"}));
    EXPECT_EQ(Textos(doc, QStringLiteral("TotalQuantidade")),
              QStringList{QString::number(civeis + 1)});
    EXPECT_EQ(Textos(doc, QStringLiteral("LblPeriodo")).value(0),
              QStringLiteral("01/03/2025 - 31/03/2025"));
}

// The office's cases by action group: nothing for a user without an office;
// each group's footer counts its own cases, the summary all of them.
TEST_F(RelatoriosDistribuicaoTest, ProcessosPorGrupoDeAcao) {
    // The role is changed before the visibility of the secret case is asked, since the answer has
    // to be that of the user who prints.
    EntrarComoPapel(QStringLiteral("rolDistribuicaoExterna"));
    const bool veSegredo = SessaoVe(5885);
    TFormRelsDistExterna d(janela.get());
    d.MostrarRelatorio = [this](TFormRelatorioBasico& r) { documentos.push_back(r.Gerar()); };
    d.show();
    // The fields are still empty, so the dates are the first thing refused. The group is asked for
    // only once both dates are filled in.
    d.cmdVisualizarClick();
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Preencha corretamente as datas!")});
    d.DataInicial->SetDate(kMarco1.startOfDay());
    d.DataFinal->SetDate(kMarco31.startOfDay());
    mensagens.Limpar();
    d.cmdVisualizarClick();
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Selecione o grupo da ação!")});
    d.chkTodos->setChecked(true);
    // setChecked does not emit the clicked signal, so the click handler is called by hand, here
    // and in the other dialogs. The handler is what disables the list of groups.
    d.chkTodosClick();
    EXPECT_FALSE(d.intGrupoAcaoId->isEnabled());

    // Office 0 stands for a user without an office. The report is still produced, with no case
    // lines and a total of 0, instead of being refused. The dialog stays open while the office
    // changes, so the value has to be read at each click.
    sessao->CartorioId = 0;
    d.cmdVisualizarClick();
    ASSERT_EQ(documentos.size(), 1u) << mensagens.Textos().join(u'|').toStdString();
    EXPECT_TRUE(Textos(documentos.back(), QStringLiteral("intProcessoId")).isEmpty());
    EXPECT_EQ(Textos(documentos.back(), QStringLiteral("TotalGeral")), QStringList{"0"});

    // The first office: 5881 (at midnight of the first day) and 5884 in the
    // civil group, 5884 also in the penal one.
    sessao->CartorioId = 1;
    d.cmdVisualizarClick();
    ASSERT_EQ(documentos.size(), 2u);
    const auto& analitico = documentos.back();
    // Two or three civil cases, depending on whether 5885 is visible. 5884 belongs to two groups
    // and is listed in both, so the overall total is the civil count plus one: 3 or 4 lines, not
    // distinct cases.
    QStringList civeis{"5881", "5884"};
    if (veSegredo) civeis << QStringLiteral("5885");
    EXPECT_EQ(Textos(analitico, QStringLiteral("intProcessoId")), civeis + QStringList{"5884"});
    EXPECT_EQ(Textos(analitico, QStringLiteral("strGrupoAcao")),
              (QStringList{"Ações Cíveis Comuns", "Ações Penais"}));
    EXPECT_EQ(Textos(analitico, QStringLiteral("TotalGrupo")),
              (QStringList{QString::number(civeis.size()), "1"}));
    EXPECT_EQ(Textos(analitico, QStringLiteral("TotalVara")),
              (QStringList{QString::number(civeis.size()), "1"}));
    EXPECT_EQ(Textos(analitico, QStringLiteral("TotalGeral")),
              QStringList{QString::number(civeis.size() + 1)});
    EXPECT_EQ(Textos(analitico, QStringLiteral("periodo")).value(0),
              QStringLiteral("Período de 01/03/2025 a 31/03/2025"));

    // Item 1 switches the same filter to the summary. Its lines count by action type inside each
    // group: 5884 alone, then the remaining civil cases (1 or 2), then 5884 again in the penal
    // group. Its group and overall totals must equal those of the detailed report.
    d.rdgRelatorio->SetItemIndex(1);
    d.cmdVisualizarClick();
    ASSERT_EQ(documentos.size(), 3u);
    const auto& sintetico = documentos.back();
    EXPECT_EQ(
        Textos(sintetico, QStringLiteral("strTipoAcao")),
        (QStringList{"Improbidade Administrativa", "Indenização", "Improbidade Administrativa"}));
    EXPECT_EQ(Textos(sintetico, QStringLiteral("Total")),
              (QStringList{"1", QString::number(civeis.size() - 1), "1"}));
    EXPECT_EQ(Textos(sintetico, QStringLiteral("TotalGrupo")),
              (QStringList{QString::number(civeis.size()), "1"}));
    EXPECT_EQ(Textos(sintetico, QStringLiteral("TotalGeral")),
              QStringList{QString::number(civeis.size() + 1)});
    EXPECT_FALSE(d.LabAguarde->isVisible());
}

// The statistics by court type, court, competence and status; each court's
// cases in progress from before the period on a line of their own that adds
// nothing to the court's total.
TEST_F(RelatoriosDistribuicaoTest, EstatisticaDeProcessosDistribuidos) {
    auto d = TFormSelecionarData::Criar<TFormSelecionarDataVara2>(janela.get());
    d->MostrarRelatorio = [this](TFormRelatorioBasico& r) { documentos.push_back(r.Gerar()); };
    d->show();
    // Status and class start out as "all", so the first refusals can come only from the period and
    // the court, and the status has to be unmarked on purpose to be refused.
    EXPECT_TRUE(d->chkProcessoStatus->isChecked());
    EXPECT_TRUE(d->chkTodosCNJTipo->isChecked());
    Periodo(*d, kMarco31, kMarco1);
    d->btnImprimirClick();
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("A data final deve ser maior ou igual a data inicial")});
    Periodo(*d, kMarco1, kMarco31);
    mensagens.Limpar();
    d->btnImprimirClick();
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Informe a Vara.")});
    Escolher(d->intVaraId, QStringLiteral("1"));
    d->chkProcessoStatus->setChecked(false);
    d->chkProcessoStatusClick();
    mensagens.Limpar();
    d->btnImprimirClick();
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("O status deve ser informado")});
    // The status goes back to "all" before the final print; otherwise the same refusal would come
    // again and no document would be made.
    d->chkProcessoStatus->setChecked(true);
    d->chkProcessoStatusClick();
    mensagens.Limpar();
    d->btnImprimirClick();
    ASSERT_EQ(documentos.size(), 1u) << mensagens.Textos().join(u'|').toStdString();
    const auto& doc = documentos.back();

    // What the session sees of the court's cases in progress.
    auto contar = [this](const QString& condicao) {
        Query q(
            sessao->Conexao,
            QStringLiteral("select count(*) from viewProcesso where intMunicipioComarcaId = 2101"
                           " and intVaraId = 1 and ") +
                condicao);
        q.Open();
        return QString::number(q.Fields(0).AsInteger());
    };
    // Cases carried over: still in progress and distributed before the first day. The figure for
    // the period ends before 1 April, which takes in the whole of 31 March.
    const QString remanescentes =
        contar(QStringLiteral("intProcessoStatusId = 1 and dtaDistribuicao < '2025-03-01'"));
    const QString noPeriodo = contar(
        QStringLiteral("dtaDistribuicao >= '2025-03-01' and dtaDistribuicao < '2025-04-01'"));
    EXPECT_EQ(Textos(doc, QStringLiteral("strVara")), QStringList{"1ª Vara Cível"});
    EXPECT_EQ(Textos(doc, QStringLiteral("strProcessoStatus")).value(0),
              QStringLiteral(" PROCESSOS REMANESCENTES(TRAMITANDO)"));
    EXPECT_EQ(Textos(doc, QStringLiteral("qtd")).value(0), remanescentes);
    // With no case carried over, the check above would compare zeros and prove nothing about the
    // separate line.
    EXPECT_NE(remanescentes, QStringLiteral("0"));  // 5889 at least
    EXPECT_EQ(Textos(doc, QStringLiteral("lblTotalCompetencia")),
              QStringList{QStringLiteral("Total Competência: Cível")});
    // One court with one competence makes the three totals equal. They match the count of the
    // period alone, so the carried-over cases have not been added to any of them.
    EXPECT_EQ(Textos(doc, QStringLiteral("TotalCompetencia")), QStringList{noPeriodo});
    EXPECT_EQ(Textos(doc, QStringLiteral("TotalVara")), QStringList{noPeriodo});
    EXPECT_EQ(Textos(doc, QStringLiteral("TotalTipoVara")), QStringList{noPeriodo});
    EXPECT_EQ(Textos(doc, QStringLiteral("periodo")).value(0),
              QStringLiteral("Período de distribuição: 01/03/2025 e 31/03/2025"));
    EXPECT_EQ(Textos(doc, QStringLiteral("status")).value(0), QStringLiteral("Status: Todos"));
    EXPECT_TRUE(d->isVisible());
}

// Per registry office: the distributions of the period with each side's
// parties; the petitions, each counted once over its case's parties, the
// deposit shown only for its type, the last second of the period included.
TEST_F(RelatoriosDistribuicaoTest, DistribuicoesEPeticoesPorCartorio) {
    // Same job as the fixture's Periodo, which takes a TFormSelecionarData and not this form.
    auto periodo = [](TfrmRelatorioDistribuicoesCartorio& f, QDate inicio, QDate fim) {
        f.DataInicial->SetDate(inicio.startOfDay());
        f.DataFinal->SetDate(fim.startOfDay());
    };
    // The first argument chooses what the form lists: 1 gives the distributions and hides the
    // choice of petition origin, 2 gives the petitions. The office is asked for before the status.
    TfrmRelatorioDistribuicoesCartorio distribuicoes(1, janela.get());
    distribuicoes.MostrarRelatorio = [this](TFormRelatorioBasico& r) {
        documentos.push_back(r.Gerar());
    };
    distribuicoes.show();
    EXPECT_TRUE(distribuicoes.rdgPeticaoIntermediaria->isHidden());
    EXPECT_TRUE(distribuicoes.chkCartorio->isEnabled());
    periodo(distribuicoes, kMarco1, kMarco31);
    distribuicoes.btnImprimirClick();
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Informe a secretaria.")});
    Escolher(distribuicoes.intCartorioId, QStringLiteral("1"));
    mensagens.Limpar();
    distribuicoes.btnImprimirClick();
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Informe o status.")});
    distribuicoes.chkTodosStatus->setChecked(true);
    mensagens.Limpar();
    distribuicoes.btnImprimirClick();
    ASSERT_EQ(documentos.size(), 1u) << mensagens.Textos().join(u'|').toStdString();
    const auto& dist = documentos.back();
    // The period is open at its end, and there is no status condition because the form was printed
    // with all statuses marked.
    Query q(sessao->Conexao,
            QStringLiteral("select count(*) from tblDistribuicao"
                           " where intMunicipioComarcaId = 2101 and intCartorioId = 1"
                           " and dtaDistribuicao >= '2025-03-01'"
                           " and dtaDistribuicao < '2025-04-01'"));
    q.Open();
    EXPECT_EQ(Textos(dist, QStringLiteral("LabCountProcesso")),
              QStringList{QString::number(q.Fields(0).AsInteger())});
    EXPECT_EQ(Textos(dist, QStringLiteral("strvara")).value(0), QStringLiteral("1ª Vara Cível"));
    EXPECT_EQ(Textos(dist, QStringLiteral("parteativa")).value(0),
              QStringLiteral("Lívia Cordeiro Bastos"));
    EXPECT_EQ(Textos(dist, QStringLiteral("partepassiva")).value(0),
              QStringLiteral("Transportes Serra Alta Ltda"));
    EXPECT_EQ(Textos(dist, QStringLiteral("pplblStatusDistribuicao")).value(0),
              QStringLiteral("PROCESSOS EM TODOS OS STATUS"));
    // A period without distributions gives a message and no report, unlike the action-type
    // listing, which prints its heading with a total of 0. The number of documents has to stay at
    // 1.
    periodo(distribuicoes, QDate(2001, 1, 1), QDate(2001, 1, 31));
    mensagens.Limpar();
    distribuicoes.btnImprimirClick();
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Nenhum registro encontrado.")});
    EXPECT_EQ(documentos.size(), 1u);

    TfrmRelatorioDistribuicoesCartorio peticoes(2, janela.get());
    peticoes.MostrarRelatorio = [this](TFormRelatorioBasico& r) {
        documentos.push_back(r.Gerar());
    };
    peticoes.show();
    peticoes.chkCartorio->setChecked(true);
    peticoes.chkTodosStatus->setChecked(true);
    // After the demonstration's desk petitions of 10 to 12 March.
    periodo(peticoes, QDate(2025, 3, 13), kMarco31);
    mensagens.Limpar();
    peticoes.btnImprimirClick();
    ASSERT_EQ(documentos.size(), 2u) << mensagens.Textos().join(u'|').toStdString();
    const auto& pet = documentos.back();
    // Two petitions spread over five party lines. The total further down says 2, so the party
    // lines do not inflate the count, and the single deposit value and label show that one of the
    // two petitions is of that type.
    EXPECT_EQ(Textos(pet, QStringLiteral("intPeticaoIntermediariaId")), (QStringList{"5", "6"}));
    EXPECT_EQ(Textos(pet, QStringLiteral("strParte")),
              (QStringList{"Heitor Vilela Campos", "Joana Prates Ribeiro", "Lucas Teles Arruda",
                           "Lívia Cordeiro Bastos", "Transportes Serra Alta Ltda"}));
    EXPECT_EQ(Textos(pet, QStringLiteral("Documento")).value(0),
              QStringLiteral("CPF - 03275223305"));
    EXPECT_EQ(Textos(pet, QStringLiteral("LabCountPetIntermediaria")), QStringList{"2"});
    EXPECT_EQ(Textos(pet, QStringLiteral("valorDJO")).size(), 1);
    EXPECT_EQ(Textos(pet, QStringLiteral("lblValorDJO")).size(), 1);
    EXPECT_EQ(Textos(pet, QStringLiteral("strPeticionario")).value(0),
              QStringLiteral("Heitor Vilela Campos"));
    EXPECT_EQ(Textos(pet, QStringLiteral("LabOrigemPetIntermediaria")).value(0),
              QStringLiteral("TODAS AS PETIÇÕES INTERMEDIÁRIAS"));

    // An origin clears "Todos" of the types and keeps the types of its desk.
    peticoes.chkTodosTipos->setChecked(true);
    peticoes.rdgPeticaoIntermediaria->SetItemIndex(1);
    peticoes.rdgPeticaoIntermediariaClick();
    EXPECT_FALSE(peticoes.chkTodosTipos->isChecked());
    EXPECT_EQ(
        peticoes.intTipoPeticaoId->Linhas().Linhas.size(),
        Contar(QStringLiteral("select count(*) from tblTipoPeticao where bolDistribuidor = 'S'")));
    peticoes.btnImprimirClick();
    ASSERT_EQ(documentos.size(), 3u);
    EXPECT_EQ(Textos(documentos.back(), QStringLiteral("intPeticaoIntermediariaId")),
              QStringList{"6"});
    EXPECT_EQ(Textos(documentos.back(), QStringLiteral("LabOrigemPetIntermediaria")).value(0),
              QStringLiteral("TODAS AS PETIÇÕES INTERMEDIÁRIAS DO TIPO PRÉ-DISTRIBUIÇÃO"));
}

// Every report reads what it needs as each menu role that opens it, with
// nothing but that role's rights.
TEST_F(RelatoriosDistribuicaoTest, CadaPapelDosMenusGeraSeusRelatorios) {
    // The filters are built once and shared by every role, so a role that fails does so because of
    // its rights and not because of other input. Parties are switched on to make the listing read
    // their data as well.
    FiltroProcessoTipoAcao filtro;
    filtro.Inicio = kMarco1;
    filtro.Fim = kMarco31;
    filtro.MostrarPartes = true;
    relatorios_cartorio::FiltroCartorio porCartorio;
    porCartorio.Inicio = kMarco1;
    porCartorio.Fim = kMarco31;
    FiltroGrupoAcao grupos;
    grupos.Inicio = kMarco1;
    grupos.Fim = kMarco31;
    grupos.Cartorio = 1;
    using Gerador = std::function<void()>;
    // Each generator creates its report when it is called, so the report is born after the login
    // of the role under test. They capture the filters by reference and must not outlive this
    // test.
    const Gerador tipoAcao = [&] {
        TFormRelatorioProcessoTipoAcao r;
        r.Preparar(filtro);
        EXPECT_TRUE(TextosSeparados(r.Gerar()));
        // The text of the file is built only to see whether the role can read what it needs; the
        // content is checked elsewhere. Preparar has to come first, because it supplies the
        // filter.
        r.ConteudoCsv();
    };
    const Gerador distribuicoes = [&] {
        relatorios_cartorio::TRelatorioDistribuicoesCartorio r;
        r.Preparar(porCartorio);
        EXPECT_TRUE(TextosSeparados(r.Gerar()));
    };
    const Gerador peticoes = [&] {
        relatorios_cartorio::TRelatorioPeticoesCartorio r;
        r.Preparar(porCartorio);
        EXPECT_TRUE(TextosSeparados(r.Gerar()));
    };
    const Gerador estatistica = [&] {
        TFormRelatorioProcessoDistribuidoVara2 r;
        r.Preparar(filtro, std::nullopt, {});
        EXPECT_TRUE(TextosSeparados(r.Gerar()));
    };
    // Five reports share one generator because they belong to the same role. An exception in one
    // of them skips those that follow it in this generator.
    const Gerador daDistribuicao = [&] {
        TFormRelatorioDistribuicaoCancelada canceladas;
        canceladas.Preparar(kMarco1, kMarco31);
        EXPECT_TRUE(TextosSeparados(canceladas.Gerar()));
        TFormRelatorioProcessoDistribuido distribuidos;
        distribuidos.Preparar(kMarco1, kMarco31, true);
        EXPECT_TRUE(TextosSeparados(distribuidos.Gerar()));
        TFormRelatorioDistribuicaoDependenciaPrevencao dependencia;
        dependencia.Preparar(kMarco1, kMarco31);
        EXPECT_TRUE(TextosSeparados(dependencia.Gerar()));
        TFormRelatorioDistribuicaoCompetencia anual;
        anual.Preparar(2025, 1);
        EXPECT_TRUE(TextosSeparados(anual.Gerar()));
        TFormRelatorioTotalProcessoCompetencia tramitando;
        tramitando.Preparar(kMarco1, kMarco31);
        EXPECT_TRUE(TextosSeparados(tramitando.Gerar()));
    };
    const Gerador porGrupo = [&] {
        TRelGrupoAcaoVara analitico;
        analitico.Preparar(grupos);
        EXPECT_TRUE(TextosSeparados(analitico.Gerar()));
        TRelEstatisticoGrupoAcao sintetico;
        sintetico.Preparar(grupos);
        EXPECT_TRUE(TextosSeparados(sintetico.Gerar()));
    };
    // A role and the reports that its menus open. The table holds pointers to the generators
    // above, so several roles can share one without copying it.
    struct Caso {
        const char* papel;
        std::vector<const Gerador*> relatorios;
    } casos[] = {
        {"rolCartorio", {&tipoAcao, &distribuicoes, &peticoes, &estatistica}},
        // the magistrate's statistics item opens the same dialog once its menu dispatches it
        {"rolMagistrado", {&tipoAcao, &distribuicoes, &peticoes, &estatistica}},
        {"rolDistribuicao", {&tipoAcao, &distribuicoes, &peticoes, &estatistica, &daDistribuicao}},
        {"rolDistribuicaoExterna", {&tipoAcao, &distribuicoes, &porGrupo}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.papel);
        // Logs in again for each role, so no report runs with the rights of the previous one.
        // EXPECT_NO_THROW lets the remaining generators and roles run after a failure, and the
        // trace tells which role it was.
        EntrarComoPapel(QString::fromLatin1(c.papel));
        for (const Gerador* gerar : c.relatorios) EXPECT_NO_THROW((*gerar)());
    }
}

// Adds to the fixture what the listing with a file needs: a temporary folder, a scripted answer
// for the choice of the file name and a record of the files that the dialog asked to open.
class ProcessoTipoAcaoTest : public RelatoriosDistribuicaoTest {
  protected:
    // Opens the dialog for an office, or for none with 0. The "all courts" box is disabled
    // beforehand, so a test that finds it enabled knows that the dialog did it. The office and
    // both callbacks have to be set before show(), which applies the office filter.
    std::unique_ptr<TFormSelecionarProcessoTipoAcao> Abrir(int cartorio = 0) {
        auto d = TFormSelecionarData::Criar<TFormSelecionarProcessoTipoAcao>(janela.get());
        d->CkVara->setEnabled(false);
        d->CartorioFiltro = cartorio;
        d->MostrarRelatorio = [this](TFormRelatorioBasico& r) { documentos.push_back(r.Gerar()); };
        // Records the path instead of starting a program, so a test can tell whether the file was
        // opened and which one it was.
        d->AbrirArquivo = [this](const QString& arquivo) { abertos << arquivo; };
        d->show();
        return d;
    }
    // Reads back the file at the path given as the scripted answer, so resposta must be set before
    // the print. If the file does not exist, the check fails and the result is empty.
    QByteArray LerArquivo() {
        QFile f(arquivo.resposta);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }

    // The folder and what was written in it are removed when the fixture is destroyed, so tests
    // leave no files behind and cannot read each other's.
    QTemporaryDir pasta;
    EscolhaArquivoRoteiro arquivo;
    QStringList abertos;
};

// Every court, with the parties: one line per case by its current
// distribution, grouped by court; the page and the file list the same.
TEST_F(ProcessoTipoAcaoTest, ListagemComPartesEArquivo) {
    arquivo.resposta = pasta.filePath(QStringLiteral("distribuidos.csv"));
    auto d = Abrir();
    EXPECT_TRUE(d->CkVara->isEnabled());
    EXPECT_FALSE(d->Label1->isVisible());
    d->CkVara->setChecked(true);
    d->CkVaraClick();
    d->chkMostraParte->setChecked(true);
    Periodo(*d, kMarco1, kMarco31);
    // The answer is queued before the click, because the question about opening the file is asked
    // while the click is still being handled.
    mensagens.Responder(Resposta::Sim);
    d->btnImprimirClick();
    ASSERT_EQ(documentos.size(), 1u) << mensagens.Textos().join(u'|').toStdString();
    const auto& doc = documentos.back();

    // By court name, then distribution date; 5882 once, at its new court.
    const bool veSegredo = SessaoVe(5885);
    QStringList esperados{"5881", "5884", "5882", "5888", "5887", "7101", "5883"};
    // Position 2 puts 5885 after 5884, still inside the first civil court. That court's total is
    // therefore 3 when the case is visible and 2 when it is not, as checked below.
    if (veSegredo) esperados.insert(2, QStringLiteral("5885"));
    const QStringList casos = Textos(doc, QStringLiteral("intProcessoId"));
    EXPECT_EQ(casos, esperados);
    EXPECT_EQ(Textos(doc, QStringLiteral("strVara")).mid(0, 3),
              (QStringList{"1ª Vara Cível", "2ª Vara Cível", "2ª Vara Criminal"}));
    EXPECT_EQ(Textos(doc, QStringLiteral("TotalVara")).value(0), veSegredo ? "3" : "2");
    EXPECT_EQ(Textos(doc, QStringLiteral("TotalGeral")),
              QStringList{QString::number(esperados.size())});
    EXPECT_EQ(Textos(doc, QStringLiteral("periodo")).value(0),
              QStringLiteral("PERÍODO DE DISTRIBUIÇÃO: 01/03/2025 A 31/03/2025"));
    EXPECT_EQ(Textos(doc, QStringLiteral("compnat")).value(0),
              QStringLiteral("Competência/Natureza: Todas"));
    // The oldest document shows (an oldest of another type shows nothing: below).
    EXPECT_EQ(Textos(doc, QStringLiteral("Documento")).value(0), QStringLiteral("CPF 99321831568"));
    const QStringList partes = Textos(doc, QStringLiteral("strParte"));
    EXPECT_TRUE(partes.contains(QStringLiteral("Caio Menezes Prado *")));
    EXPECT_FALSE(partes.contains(QStringLiteral("Ubirajara Lins Coutinho")));
    EXPECT_EQ(Textos(doc, QStringLiteral("notaSegredo")).size(), doc.NumeroPaginas());
    // The case lines are shaded while parties are listed.
    qsizetype fundos = 0;
    for (int p = 0; p < doc.NumeroPaginas(); ++p)
        fundos += doc.ItensDoElemento(p, QStringLiteral("fundoProcesso")).size();
    EXPECT_EQ(fundos, Textos(doc, QStringLiteral("strNumeroUnico")).size());

    // The file: the heading, the cases with their parties, the total; read
    // back strictly, the same values as the pages.
    ASSERT_EQ(abertos, QStringList{arquivo.resposta});
    EXPECT_TRUE(mensagens.Ultima().startsWith(
        QStringLiteral("Deseja abrir arquivo de exportação para EXCEL criado na pasta: \r")));
    const QList<QStringList> linhas = LerCsv(LerArquivo());
    // The heading takes 11 lines, at least one case and the total follow, so a complete file has
    // 13 or more. The assertion protects the fixed indexes used below.
    ASSERT_GT(linhas.size(), 12);
    EXPECT_EQ(linhas[0], QStringList{QStringLiteral("PODER JUDICIÁRIO DO ESTADO DO SERRAVELA")});
    EXPECT_TRUE(linhas[1].value(0).startsWith(QStringLiteral("COMARCA DE ")));
    // mid(0, 1) keeps the first text as a list with one element, the same shape as a line of the
    // file with a single field.
    EXPECT_EQ(linhas[2], Textos(doc, QStringLiteral("periodo")).mid(0, 1));
    EXPECT_EQ(linhas[3], Textos(doc, QStringLiteral("compnat")).mid(0, 1));
    EXPECT_EQ(linhas[4], Textos(doc, QStringLiteral("ClasseTipo")).mid(0, 1));
    EXPECT_EQ(linhas[5], QStringList{QString()});
    EXPECT_EQ(linhas[6], QStringList{QStringLiteral("Relatório de Processos Distribuídos")});
    EXPECT_EQ(linhas[8], QStringList{QString()});  // no legal-aid filter
    EXPECT_EQ(linhas[10].join(u';'),
              QStringLiteral("Nº Único Processo;Nº Antigo;Data Abertura;Data Distribuição;"
                             "Competência / Natureza;Classe CNJ / Tipo Ação;Status"));
    QStringList casosArquivo, partesArquivo;
    // The lines after the heading and before the total are told apart by their number of fields: 7
    // for a case, 3 for a party, and anything else has to be the lone "Partes" title. The second
    // field holds the case id or the party's name, and both must come in the order of the pages.
    for (qsizetype i = 11; i + 1 < linhas.size(); ++i) {
        if (linhas[i].size() == 7)
            casosArquivo << linhas[i][1];
        else if (linhas[i].size() == 3)
            partesArquivo << linhas[i][1];
        else
            EXPECT_EQ(linhas[i], QStringList{QStringLiteral("Partes")});
    }
    EXPECT_EQ(casosArquivo, casos);
    EXPECT_EQ(partesArquivo, partes);
    for (const QStringList& l : linhas)
        if (l.value(1) == u"Osmar Tavares Quintela") {
            // The third field is the party's document. This party is the one whose oldest document
            // is of another type, so the field stays empty.
            EXPECT_EQ(l.value(2), QString());
        }
    EXPECT_EQ(linhas[11][2], QStringLiteral("01/03/2025"));  // midnight: the date alone
    EXPECT_EQ(linhas[11][0], Numero(5881));
    // The label ends in a space and three more are added, so four spaces stand between the colon
    // and the number.
    EXPECT_EQ(linhas.last(),
              QStringList{QStringLiteral("Total Geral de Processos Distribuídos: ") +
                          QStringLiteral("   ") + QString::number(esperados.size())});
}

// The lists follow the choices above them; the checks stop the print in
// order; the office's courts only for a user of an office; no rows still
// print and write the heading with 0, and ask nothing.
TEST_F(ProcessoTipoAcaoTest, ListasRecusasEVazio) {
    arquivo.resposta = pasta.filePath(QStringLiteral("vazio.csv"));
    auto d = Abrir();
    // The list of competences stays closed until a court, or all of them, has been chosen.
    EXPECT_FALSE(d->CompetenciasAbertas());
    Periodo(*d, kMarco1, kMarco31);
    d->btnImprimirClick();
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Informe a Vara.")});

    d->CkVara->setChecked(true);
    d->CkVaraClick();
    ASSERT_TRUE(d->CompetenciasAbertas());
    // The list is held against two sources: the database function that feeds the filter, and the
    // plain sum of competences and natures. The second would catch a function that dropped or
    // repeated rows.
    EXPECT_EQ(
        d->dbLkpCompetenciaNatureza->Linhas().Linhas.size(),
        Contar(QStringLiteral("select count(*) from fnCompetenciaNaturezaFiltro(2101, null)")));
    EXPECT_EQ(d->dbLkpCompetenciaNatureza->Linhas().Linhas.size(),
              Contar(QStringLiteral("select (select count(*) from tblCompetencia) +"
                                    " (select count(*) from tblNatureza)")));

    // A nature lists its action types; a competence its leaf classes.
    d->chkTodosCompetencia->setChecked(false);
    d->chkTodosCompetenciaClick();
    EXPECT_FALSE(d->dbLkpCNJTipo->isEnabled());
    EXPECT_FALSE(d->chkTodosCNJTipo->isEnabled());
    // The key joins the kind and the id, because a competence and a nature may both have the id 1.
    // The choice enables the list of classes and fills it according to the kind.
    Escolher(d->dbLkpCompetenciaNatureza, QStringLiteral("NATUREZA:1"));
    EXPECT_TRUE(d->dbLkpCNJTipo->isEnabled());
    QStringList tipos;
    // The columns of each row are joined with a bar, so the check on the ending tells that the
    // last column marks the row as an action type.
    for (const auto& l : d->dbLkpCNJTipo->Linhas().Linhas) tipos << l.join(u'|');
    EXPECT_EQ(d->dbLkpCNJTipo->Linhas().Linhas.size(),
              Contar(QStringLiteral("select count(*) from fnClasseTipoAcaoFiltro('NATUREZA', 1)")));
    for (const QString& t : tipos) EXPECT_TRUE(t.endsWith(u"|TIPOACAO")) << t.toStdString();
    Escolher(d->dbLkpCompetenciaNatureza, QStringLiteral("COMPETÊNCIA:1"));
    // The expected count takes the classes linked to competence 1 that are nobody's parent, which
    // is what makes a class a leaf.
    EXPECT_EQ(
        d->dbLkpCNJTipo->Linhas().Linhas.size(),
        Contar(QStringLiteral("select count(*) from tblCompetenciaClasseCNJ cc"
                              " where cc.intCompetenciaId = 1 and not exists (select from"
                              " tblClasseCNJ f where f.intClasseCNJPaiId = cc.intClasseCNJId)")));
    mensagens.Limpar();
    d->btnImprimirClick();
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("A Classe CNJ / Tipo Ação deve ser informada")});

    // "Todos" of competences again: "Todos" of classes is cleared, so a class is asked for.
    d->chkTodosCompetencia->setChecked(true);
    d->chkTodosCompetenciaClick();
    EXPECT_FALSE(d->chkTodosCNJTipo->isChecked());
    mensagens.Limpar();
    d->btnImprimirClick();
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("A Classe CNJ / Tipo Ação deve ser informada")});
    // Marking "all classes" again removes the last refusal, so the prints that follow depend only
    // on the period and the options.
    d->chkTodosCNJTipo->setChecked(true);
    d->chkTodosCNJTipoClick();

    // A year with nothing: the heading and 0 on the page and in the file.
    mensagens.Limpar();
    Periodo(*d, QDate(2001, 1, 1), QDate(2001, 1, 31));
    d->btnImprimirClick();
    ASSERT_EQ(documentos.size(), 1u) << mensagens.Textos().join(u'|').toStdString();
    EXPECT_EQ(Textos(documentos.back(), QStringLiteral("TotalGeral")), QStringList{"0"});
    // With no rows the file is written but the question about opening it is not asked, so there is
    // no message and no path is recorded.
    EXPECT_TRUE(mensagens.Textos().isEmpty());
    EXPECT_TRUE(abertos.isEmpty());
    const QList<QStringList> linhas = LerCsv(LerArquivo());
    // The 11 lines of the heading and the total, with no case line between them.
    ASSERT_EQ(linhas.size(), 12);
    EXPECT_EQ(linhas.last().join(u';'),
              QStringLiteral("Total Geral de Processos Distribuídos:    0"));

    // The opening date: 5888 was opened in February and is out.
    Periodo(*d, kMarco1, kMarco31);
    // The same period now applies to the opening date, and the legal-aid option narrows the
    // listing further, which leaves 5881 alone. The parties were not asked for in this dialog, so
    // the case lines have no shading.
    d->rbAbertura->setChecked(true);
    d->rbAssistSim->setChecked(true);
    d->btnImprimirClick();
    ASSERT_EQ(documentos.size(), 2u);
    EXPECT_EQ(Textos(documentos.back(), QStringLiteral("intProcessoId")), QStringList{"5881"});
    EXPECT_EQ(Textos(documentos.back(), QStringLiteral("assistencia")).value(0),
              QStringLiteral("Com Assistência Judiciária"));
    EXPECT_TRUE(documentos.back().ItensDoElemento(0, QStringLiteral("fundoProcesso")).isEmpty());
    EXPECT_TRUE(Textos(documentos.back(), QStringLiteral("notaSegredo")).isEmpty());

    // A user of office 10: its courts only, the first fixed.
    auto doCartorio = Abrir(10);
    EXPECT_FALSE(doCartorio->intVaraId->isEnabled());
    EXPECT_FALSE(doCartorio->CkVara->isEnabled());
    // Distinct courts are counted because a court may be linked to the office by more than one
    // row, and the list has to show it once.
    EXPECT_EQ(doCartorio->intVaraId->Linhas().Linhas.size(),
              Contar(QStringLiteral("select count(distinct intVaraId) from tblVaraCartorio"
                                    " where intCartorioId = 10 and intMunicipioComarcaId = 2101")));
    EXPECT_TRUE(doCartorio->CompetenciasAbertas());
    Periodo(*doCartorio, kMarco1, kMarco31);
    doCartorio->btnImprimirClick();
    ASSERT_EQ(documentos.size(), 3u);
    EXPECT_EQ(Textos(documentos.back(), QStringLiteral("intProcessoId")), QStringList{"5882"});
}

}  // namespace
