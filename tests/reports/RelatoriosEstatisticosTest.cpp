// The national statistics reports laid out on the hand-counted district of
// DistritoEstatistica.h (the session's district is 2102), and their
// launchers: the dialog each menu item shows, the preview of "&Imprimir",
// and the failure's words.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <optional>

#include "framework/AmbienteFormularios.h"
#include "framework/ControlesDados.h"
#include "framework/FormSelecionarAnoVaraJuiz.h"
#include "framework/FormSelecionarDataVaraJuiz.h"
#include "framework/ProgressoRelatorio.h"
#include "platform/relatorio/Documento.h"
#include "platform/relatorio/JanelaPrevia.h"
#include "reports/AberturasEstatisticas.h"
#include "reports/DistritoEstatistica.h"
#include "reports/FormRelatorioDescritivoMovimentoMagistrado.h"
#include "reports/FormRelatorioEstatisticaCNJAssuntos.h"
#include "reports/FormRelatorioEstatisticaCNJClasses.h"
#include "reports/FormRelatorioEstatisticaQuantitativosPorClasseTipoAcao.h"
#include "reports/FormRelatorioEstatisticaQuantitativosPorMovimento.h"
#include "reports/FormRelatorioEstatisticasCNJ.h"
#include "reports/FormRelatorioEstatisticoMovimentoMagistradoNovo.h"
#include "reports/FormRelatorioEstatisticoRMA.h"

namespace {

// The texts an element printed, page after page.
QStringList Textos(const relatorio::Documento& doc, const QString& elemento) {
    QStringList textos;
    for (int p = 0; p < doc.NumeroPaginas(); ++p)
        for (const auto& item : doc.ItensDoElemento(p, elemento)) textos.append(item.texto);
    return textos;
}

int Quantos(const relatorio::Documento& doc, const QString& elemento) {
    int n = 0;
    for (int p = 0; p < doc.NumeroPaginas(); ++p) n += doc.ItensDoElemento(p, elemento).size();
    return n;
}

std::string T(const QStringList& textos) {
    return textos.join(u'|').toStdString();
}

class RelatoriosEstatisticos : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        ExecutarAdmin(kDistritoEstatistica);
    }

    // Logs on as the role's test user, working in the counted district.
    void Entrar(const char* papel) {
        EntrarComoPapel(QString::fromLatin1(papel));
        sessao->ComarcaId = 2102;
    }

    // Closes the next preview, counting it and its pages, and what the
    // progress window, closed by then, showed of the layout.
    void FecharPrevia() {
        AoAbrirModal<relatorio::JanelaPrevia>([this](relatorio::JanelaPrevia* previa) {
            ++previas;
            if (auto* progresso = janela->findChild<TFormProgressoRelatorio*>())
                paginasNoProgresso = progresso->isVisible() ? QStringLiteral("aberta")
                                                            : progresso->lblPaginas->text();
            paginasNaPrevia = previa->Paginas();
            previa->reject();
        });
    }

    int previas = 0;
    QString paginasNoProgresso;
    int paginasNaPrevia = 0;
};

FiltroEstatisticaPeriodo Periodo(QDate inicio, QDate fim, std::optional<int> vara = {},
                                 const QString& nomeVara = {}) {
    FiltroEstatisticaPeriodo f;
    f.inicio = inicio;
    f.fim = fim;
    f.vara = vara;
    f.nomeVara = nomeVara;
    return f;
}

const QDate kJan1(2025, 1, 1);
const QDate kJun30(2025, 6, 30);
const QDate kDez31(2025, 12, 31);

// "Indefinido" in place of the figures of a -1 row; one figure under
// "Ano " and the year for the yearly row, two under the semesters otherwise;
// "Todas as Varas" lists every court under "Vara: TODAS AS VARAS".
TEST_F(RelatoriosEstatisticos, JusticaEmNumerosIndefinidoAnoESemestres) {
    Entrar("rolMagistrado");
    {
        TFormRelatorioEstatisticasCNJ relatorio;
        relatorio.Preparar(Periodo(kJan1, kJun30, 9660, QStringLiteral("Vara de Estatística")));
        const relatorio::Documento doc = relatorio.Gerar();
        EXPECT_EQ(T(Textos(doc, QStringLiteral("Vara"))), "Vara: Vara de Estatística");
        EXPECT_EQ(T(Textos(doc, QStringLiteral("Periodo"))), "PERÍODO DE 01/01/2025 A 30/06/2025");
        EXPECT_EQ(T(Textos(doc, QStringLiteral("JusticaEstadual"))), " JUSTIÇA ESTADUAL");
        // Six sections of the one civil block: five by semester, the stock by year.
        EXPECT_EQ(T(Textos(doc, QStringLiteral("Colunas"))),
                  "1º Semestre  2º Semestre|1º Semestre  2º Semestre|1º Semestre  2º Semestre|"
                  "1º Semestre  2º Semestre|1º Semestre  2º Semestre|Ano 2025");
        // Ten rows: the electronic new cases undefined, nine with figures,
        // the yearly one without a second figure.
        EXPECT_EQ(Quantos(doc, QStringLiteral("Indefinido")), 1);
        EXPECT_EQ(T(Textos(doc, QStringLiteral("totalSemestre1"))), "2|0|0|0|2|1|0|0|2");
        EXPECT_EQ(T(Textos(doc, QStringLiteral("totalSemestre2"))), "0|0|0|0|0|0|0|0");
        // The yearly figure sits under its heading, not under the first semester.
        std::optional<double> xAno, xSemestre;
        for (int p = 0; p < doc.NumeroPaginas(); ++p) {
            const auto itens = doc.ItensDoElemento(p, QStringLiteral("totalSemestre1"));
            if (!itens.isEmpty()) {
                xSemestre = itens.first().ret.left();
                xAno = itens.last().ret.left();
            }
        }
        ASSERT_TRUE(xAno && xSemestre);
        EXPECT_GT(*xAno, *xSemestre);
    }
    {
        TFormRelatorioEstatisticasCNJ relatorio;
        relatorio.Preparar(Periodo(kJan1, kDez31, std::nullopt, QStringLiteral("TODAS AS VARAS")));
        const relatorio::Documento doc = relatorio.Gerar();
        EXPECT_EQ(T(Textos(doc, QStringLiteral("Vara"))), "Vara: TODAS AS VARAS");
        // The court's heading repeats on the pages it continues on.
        QStringList varas = Textos(doc, QStringLiteral("strGrupo1"));
        varas.removeDuplicates();
        EXPECT_EQ(T(varas), "VARA DE ESTATÍSTICA|VARA VIZINHA");
        EXPECT_EQ(Quantos(doc, QStringLiteral("Indefinido")), 3);
    }
}

// The tree reports: a status names its label, "Todos os Status" leaves it
// out; top-level rows on the blue band in white; "Total:" the sum.
TEST_F(RelatoriosEstatisticos, ClassesEAssuntosPintamOTopoESomam) {
    Entrar("rolCartorio");
    struct Caso {
        const char* nome;
        std::optional<int> status;
        const char* descricoes;
        const char* rotuloStatus;
        const char* total;
    };
    const Caso casos[] = {
        {"todos os status", std::nullopt, "Classe A|Classe A1", "", "3"},
        {"baixado", 7, "Classe A", "Processos com Status: Baixado", "1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TFormRelatorioEstatisticaCNJClasses relatorio;
        FiltroEstatisticaPeriodo filtro =
            Periodo(kJan1, kDez31, std::nullopt, QStringLiteral("TODAS AS VARAS"));
        filtro.status = c.status;
        filtro.nomeStatus = QStringLiteral("Baixado");
        relatorio.Preparar(filtro);
        const relatorio::Documento doc = relatorio.Gerar();
        EXPECT_EQ(T(Textos(doc, QStringLiteral("Descricao"))), c.descricoes);
        EXPECT_EQ(T(Textos(doc, QStringLiteral("ProcessoStatus"))), c.rotuloStatus);
        EXPECT_EQ(T(Textos(doc, QStringLiteral("Total"))), c.total);
        EXPECT_EQ(T(Textos(doc, QStringLiteral("Vara"))), "Vara: TODAS AS VARAS");
        // Only "Classe A" is top-level (below class 1).
        EXPECT_EQ(Quantos(doc, QStringLiteral("Faixa")), 1);
        for (int p = 0; p < doc.NumeroPaginas(); ++p)
            for (const auto& item : doc.ItensDoElemento(p, QStringLiteral("Descricao")))
                EXPECT_EQ(item.cor == QColor(Qt::white), item.texto == u"Classe A")
                    << item.texto.toStdString();
    }
    Entrar("rolMagistrado");
    TFormRelatorioEstatisticaCNJAssuntos assuntos;
    assuntos.Preparar(Periodo(kJan1, kDez31, 9660, QStringLiteral("Vara de Estatística")));
    const relatorio::Documento doc = assuntos.Gerar();
    EXPECT_EQ(T(Textos(doc, QStringLiteral("Descricao"))), "Assunto X|Assunto X1");
    EXPECT_EQ(T(Textos(doc, QStringLiteral("Codigo_Pai"))), "0|96611");
    EXPECT_EQ(Quantos(doc, QStringLiteral("Faixa")), 1);
    EXPECT_EQ(T(Textos(doc, QStringLiteral("Total"))), "2");
}

// The monthly reports: row totals, the court's month sums and their sum;
// a court without rows prints no group; the RMA's caption is the deepest
// level with a name.
TEST_F(RelatoriosEstatisticos, MensaisSomamLinhasEVara) {
    Entrar("rolCartorio");
    const auto ano = [](int a, int vara, const char* nome) {
        FiltroEstatisticaAno f;
        f.ano = a;
        f.vara = vara;
        f.nomeVara = QString::fromUtf8(nome);
        return f;
    };
    {
        TFormRelatorioEstatisticaQuantitativosPorClasseTipoAcao relatorio;
        relatorio.Preparar(ano(2025, 9660, "Vara de Estatística"));
        const relatorio::Documento doc = relatorio.Gerar();
        EXPECT_EQ(doc.orientacao, QPageLayout::Landscape);
        EXPECT_EQ(T(Textos(doc, QStringLiteral("Periodo"))), "REFERENTE AO ANO DE 2025");
        EXPECT_EQ(T(Textos(doc, QStringLiteral("Descricao"))), "Classe A|Classe A1|Indenização");
        EXPECT_EQ(T(Textos(doc, QStringLiteral("TotalLinha"))), "1|2|1");
        EXPECT_EQ(T(Textos(doc, QStringLiteral("TotalFevereiro"))), "1");
        EXPECT_EQ(T(Textos(doc, QStringLiteral("TotalJulho"))), "1");
        EXPECT_EQ(T(Textos(doc, QStringLiteral("TotalDezembro"))), "1");
        EXPECT_EQ(T(Textos(doc, QStringLiteral("TotalVara"))), "4");
    }
    {
        TFormRelatorioEstatisticaQuantitativosPorMovimento relatorio;
        relatorio.Preparar(ano(2024, 9661, "Vara Vizinha"));
        const relatorio::Documento doc = relatorio.Gerar();
        EXPECT_EQ(Quantos(doc, QStringLiteral("grupoVara")), 0);
        EXPECT_EQ(Quantos(doc, QStringLiteral("TotalVara")), 0);
    }
    Entrar("rolVara");
    TFormRelatorioEstatisticoRMA rma;
    rma.Preparar(ano(2025, 9660, "Vara de Estatística"));
    const relatorio::Documento doc = rma.Gerar();
    EXPECT_EQ(T(Textos(doc, QStringLiteral("Descricao"))), "Tipo P|Tipo F|Tipo M");
    EXPECT_EQ(T(Textos(doc, QStringLiteral("TotalLinha"))), "2|1|1");
    EXPECT_EQ(T(Textos(doc, QStringLiteral("Setembro"))), "0|1|1");
    EXPECT_EQ(Quantos(doc, QStringLiteral("TotalVara")), 0);
}

// Each launcher's dialog as its report needs it; "&Imprimir" previews once.
TEST_F(RelatoriosEstatisticos, LancadoresPreparamODialogoEVisualizam) {
    Entrar("rolMagistrado");
    {
        QStringList anos;
        bool datasOcultas = false;
        bool statusVisivel = true;
        AoAbrirModal<TFormSelecionarDataVaraJuiz>([&](TFormSelecionarDataVaraJuiz* d) {
            for (int i = 0; i < d->cbbxAno->count(); ++i) anos << d->cbbxAno->itemText(i);
            datasOcultas = d->DataInicial->isHidden() && !d->DataInicial->isEnabled() &&
                           d->DataFinal->isHidden() && d->cbbxAno->isVisible();
            statusVisivel = d->grbStatusProcesso->isVisible();
            d->cbbxAno->setCurrentText(QStringLiteral("2025"));
            d->chkVara->setChecked(true);
            FecharPrevia();
            d->btnImprimirClick();
        });
        LancarJusticaEmNumeros(janela.get());
        // The layout ran under the progress window, which counted the
        // preview's pages and closed before it.
        EXPECT_GT(paginasNaPrevia, 0);
        EXPECT_EQ(paginasNoProgresso, QStringLiteral("Páginas geradas: %1").arg(paginasNaPrevia));
        ASSERT_EQ(anos.size(), 81);
        EXPECT_EQ(anos.first(), u"1950");
        EXPECT_EQ(anos.last(), u"2030");
        EXPECT_TRUE(datasOcultas);
        EXPECT_FALSE(statusVisivel);
        EXPECT_EQ(previas, 1);
    }
    {
        previas = 0;
        bool todosOsStatus = false;
        int status = 0;
        AoAbrirModal<TFormSelecionarDataVaraJuiz>([&](TFormSelecionarDataVaraJuiz* d) {
            todosOsStatus = d->grbStatusProcesso->isVisible() && d->chkStatus->isChecked();
            status = d->intProcessoStatusId->count();
            d->DataInicial->SetDate(kJan1.startOfDay());
            d->DataFinal->SetDate(kDez31.startOfDay());
            d->chkVara->setChecked(true);
            FecharPrevia();
            d->btnImprimirClick();
        });
        LancarEstatisticaClasses(janela.get());
        EXPECT_TRUE(todosOsStatus);
        EXPECT_GT(status, 0);
        EXPECT_EQ(previas, 1);
    }
    {
        previas = 0;
        bool juizOculto = false;
        AoAbrirModal<TFormSelecionarAnoVaraJuiz>([&](TFormSelecionarAnoVaraJuiz* d) {
            juizOculto = d->intJuizId->isHidden() && d->lblJuiz->isHidden();
            d->Ano->setText(QStringLiteral("2025"));
            d->intVaraId->SetLookupValue(QStringLiteral("9660"));
            FecharPrevia();
            d->btnImprimirClick();
        });
        LancarEstatisticaMensalClasses(janela.get());
        EXPECT_TRUE(juizOculto);
        EXPECT_EQ(previas, 1);
    }
    EXPECT_TRUE(mensagens.Textos().isEmpty()) << T(mensagens.Textos());
}

FiltroEstatisticaMagistrado Magistrado(int juiz, const char* tipo) {
    FiltroEstatisticaMagistrado f;
    f.inicio = kJan1;
    f.fim = kDez31;
    f.juiz = juiz;
    f.tipoCompetencia = QString::fromUtf8(tipo);
    return f;
}

// The judge's counts per month with the court's and the judge's totals, a
// zero total empty ("#,###"); the competence type in the title; the listing
// by court, month and kind with its counts.
TEST_F(RelatoriosEstatisticos, MagistradoQuantitativoEDescritivo) {
    Entrar("rolMagistrado");
    struct Caso {
        const char* nome;
        int juiz;
        const char* tipo;
        const char* titulo;
        const char* meses;
        const char* totais;  // decisions, dispatches, sentences, total of the judge
    };
    const Caso casos[] = {
        {"todas", 9660, "TODOS", "SENTENÇAS, DECISÕES E DESPACHOS DO MAGISTRADO",
         "03/2025|07/2025|09/2025", "1|2|1|4"},
        {"cível", 9660, "CÍVIL", "SENTENÇAS, DECISÕES E DESPACHOS DO MAGISTRADO: COMPETÊNCIA CÍVIL",
         "03/2025|09/2025", "1|2||3"},
        {"sem atos", 9661, "CRIMINAL",
         "SENTENÇAS, DECISÕES E DESPACHOS DO MAGISTRADO: COMPETÊNCIA CRIMINAL", "", "|||"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TFormRelatorioEstatisticoMovimentoMagistradoNovo relatorio;
        relatorio.Preparar(Magistrado(c.juiz, c.tipo));
        const relatorio::Documento doc = relatorio.Gerar();
        EXPECT_EQ(T(Textos(doc, QStringLiteral("Titulo"))), c.titulo);
        EXPECT_EQ(T(Textos(doc, QStringLiteral("intMesAno"))), c.meses);
        QStringList totais;
        for (const char* campo : {"Decisao", "Despacho", "Sentenca", "Total"})
            // A blank total lays nothing out.
            totais << Textos(doc, QStringLiteral("TotalJuiz") + QString::fromLatin1(campo))
                          .join(QString());
        EXPECT_EQ(T(totais), c.totais);
        EXPECT_EQ(Quantos(doc, QStringLiteral("strVara")), c.juiz == 9660 ? 1 : 0);
        EXPECT_EQ(T(Textos(doc, QStringLiteral("Periodo"))), "PERÍODO DE 01/01/2025 A 31/12/2025");
    }
    TFormRelatorioDescritivoMovimentoMagistrado descritivo;
    descritivo.Preparar(Magistrado(9660, "TODOS"));
    const relatorio::Documento doc = descritivo.Gerar();
    EXPECT_EQ(doc.orientacao, QPageLayout::Landscape);
    EXPECT_EQ(T(Textos(doc, QStringLiteral("strTipoMovimentoCNJGrupo"))),
              "Despachos|SENTENÇA|Decisões|Despachos");
    EXPECT_EQ(T(Textos(doc, QStringLiteral("dtaProlatacao"))),
              "03/03/2025|20/07/2025|10/09/2025|09/09/2025");
    EXPECT_EQ(T(Textos(doc, QStringLiteral("TotalTipo"))), "1|1|1|1");
    EXPECT_EQ(T(Textos(doc, QStringLiteral("TotalMes"))), "1|1|2");
    EXPECT_EQ(T(Textos(doc, QStringLiteral("TotalVara"))), "4");
    EXPECT_EQ(T(Textos(doc, QStringLiteral("QRExpr1"))), "4");
    // The movement captions: 101 characters cut with "...", 100 whole.
    const QString movimentos = Textos(doc, QStringLiteral("strTipoMovimento")).join(u'|');
    EXPECT_TRUE(movimentos.contains(QStringLiteral("Tipo P-Linha um ") + QString(91, u'x') +
                                    QStringLiteral("...")));
    EXPECT_TRUE(movimentos.contains(QStringLiteral("Tipo M-") + QString(100, u'y')));
    EXPECT_FALSE(movimentos.contains(QString(100, u'y') + QStringLiteral("...")));
}

// The judge mode of the period dialog: no court, one judge (the first of the
// list), the competence type; "&Imprimir" previews the judge's statement.
TEST_F(RelatoriosEstatisticos, LancadorDoMagistradoEscolheUmJuiz) {
    Entrar("rolMagistrado");
    for (auto lancar : {LancarMagistradoQuantitativo, LancarMagistradoDescritivo}) {
        previas = 0;
        bool modoJuiz = false;
        QString juiz;
        AoAbrirModal<TFormSelecionarDataVaraJuiz>([&](TFormSelecionarDataVaraJuiz* d) {
            modoJuiz = d->grbVara->isHidden() && d->grbJuiz->isVisible() &&
                       !d->chkJuiz->isEnabled() && !d->chkJuiz->isChecked() &&
                       d->cbTipoCompetencia->isVisible() && d->cbbxAno->isHidden();
            juiz = d->intJuizId->DisplayValue();
            d->DataInicial->SetDate(kJan1.startOfDay());
            d->DataFinal->SetDate(kDez31.startOfDay());
            d->cbTipoCompetencia->setCurrentText(QStringLiteral("CRIMINAL"));
            FecharPrevia();
            d->btnImprimirClick();
        });
        lancar(janela.get());
        EXPECT_TRUE(modoJuiz);
        EXPECT_EQ(juiz, QStringLiteral("Juíza da Estatística"));
        EXPECT_EQ(previas, 1);
    }
    EXPECT_TRUE(mensagens.Textos().isEmpty()) << T(mensagens.Textos());
}

// A statement that fails: the system's words, the server's text and, for the
// RMA, the call to the development team; nothing previewed.
TEST_F(RelatoriosEstatisticos, FalhaDoRMAPedeContato) {
    ExecutarAdmin(QStringLiteral(
        "drop function sp_est_processo_por_movimento_analitico_mensal(integer, integer, integer);"
        "create function sp_est_processo_por_movimento_analitico_mensal("
        " p_intVaraId integer, p_intMunicipioComarcaId integer, p_ano integer)"
        " returns table (Vara varchar) language plpgsql as $$"
        " begin raise exception 'estatística indisponível'; end $$;"
        "grant execute on function sp_est_processo_por_movimento_analitico_mensal("
        " integer, integer, integer) to \"rolVara\""));
    Entrar("rolVara");
    AoAbrirModal<TFormSelecionarAnoVaraJuiz>([&](TFormSelecionarAnoVaraJuiz* d) {
        d->Ano->setText(QStringLiteral("2025"));
        d->intVaraId->SetLookupValue(QStringLiteral("9660"));
        d->btnImprimirClick();
    });
    LancarEstatisticaRMA(janela.get());
    EXPECT_EQ(previas, 0);
    ASSERT_EQ(mensagens.Textos().size(), 1) << T(mensagens.Textos());
    const QString texto = mensagens.Textos().first();
    EXPECT_TRUE(
        texto.startsWith(QStringLiteral("Não foi possível gerar o relatório.\n\nMensagem: ")))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("estatística indisponível"))) << texto.toStdString();
    EXPECT_TRUE(texto.endsWith(QStringLiteral(
        "\n\nPor favor, entre em contato com a equipe de desenvolvimento de sistemas")));
}

// A long run cancelled from its progress window: the server stops the
// statement within a second, no report is shown, the clerk reads
// "Geração do relatório cancelada.", nothing of it still runs, and the next
// statement works on the same connection. The stage the procedure tells
// shows in the window, not in a message box.
TEST_F(RelatoriosEstatisticos, CancelarParaOServidorEDeixaAConexao) {
    ExecutarAdmin(QStringLiteral(
        "drop function sp_est_processo_por_classe_mensal(integer, integer, integer);"
        "create function sp_est_processo_por_classe_mensal(p_intVaraId integer,"
        " p_intMunicipioComarcaId integer, p_ano integer)"
        " returns table (Vara varchar, strclasse varchar) language plpgsql as $$"
        " begin raise notice 'Etapa: contando as distribuições'; perform pg_sleep(30); end $$;"
        "grant execute on function sp_est_processo_por_classe_mensal(integer, integer, integer)"
        " to \"rolCartorio\""));
    Entrar("rolCartorio");
    QElapsedTimer relogio;
    QString nome, etapa;
    AoAbrirModal<TFormSelecionarAnoVaraJuiz>([&](TFormSelecionarAnoVaraJuiz* d) {
        d->Ano->setText(QStringLiteral("2025"));
        d->intVaraId->SetLookupValue(QStringLiteral("9660"));
        AoAbrirModal<TFormProgressoRelatorio>([&](TFormProgressoRelatorio* p) {
            nome = p->lblRelatorio->text();
            // Long enough for the stage's notice to arrive.
            QTimer::singleShot(300, p, [&, p] {
                etapa = p->lblEtapa->text();
                relogio.start();
                p->btnCancelar->click();
            });
        });
        d->btnImprimirClick();
    });
    LancarEstatisticaMensalClasses(janela.get());
    ASSERT_TRUE(relogio.isValid());
    EXPECT_LT(relogio.elapsed(), 1000);
    EXPECT_EQ(nome, QStringLiteral("Relatório Estatístico por  Classe CNJ / Tipo Ação"));
    EXPECT_EQ(etapa, QStringLiteral("contando as distribuições"));
    EXPECT_EQ(T(mensagens.Textos()), "Geração do relatório cancelada.");
    EXPECT_EQ(previas, 0);
    Query q(sessao->Conexao, QStringLiteral("select 1 as um"));
    q.Open();
    EXPECT_EQ(q.FieldByName("um").AsString(), u"1");
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pg_stat_activity"
                                    " where state = 'active'"
                                    " and query like '%sp_est_processo_por_classe_mensal%'"
                                    " and pid <> pg_backend_pid()")),
              0);
}

}  // namespace
