// The writ reports' filter without widgets or database: what refuses it, in
// its order; the statement each kind assembles (every choice a clause with a
// bound value, nothing typed into the text); the period lines; the
// spreadsheet file's fields.

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <functional>

#include "framework/ArquivoCsv.h"
#include "writs/RelatoriosMandados.h"

using namespace relatorio_mandados;

namespace {

DadosFiltroMandados Valido(int tipo = kQuantitativoPorOficial) {
    DadosFiltroMandados d;
    d.Tipo = tipo;
    d.DataInicialPreenchida = d.DataFinalPreenchida = true;
    d.Inicio = QDate(2024, 5, 1);
    d.Fim = QDate(2024, 5, 31);
    return d;
}

// Each case starts from Valido(), which is accepted as it stands, and breaks it through mudar.
// Where a case breaks two things at once, the expected message tells which check runs first, so
// reordering the checks fails here.
TEST(RelatoriosMandadosRegras, RecusasNaOrdemComOControleDeCadaUma) {
    struct Caso {
        const char* nome;
        // Receives the case's own copy of the valid data, so a change can be as small as one flag
        // or can switch the report kind too.
        std::function<void(DadosFiltroMandados&)> mudar;
        const char* mensagem;  // nullptr: accepted
        const char* controle;
    } casos[] = {
        {"tudo certo", [](DadosFiltroMandados&) {}, nullptr, ""},
        {"sem data inicial", [](DadosFiltroMandados& d) { d.DataInicialPreenchida = false; },
         "Informe o período.", "DataInicial"},
        {"sem data final, e sem secretaria",
         [](DadosFiltroMandados& d) {
             // Both the period and the office are wrong here, and the period must win. The control
             // named is DataInicial even though the date missing is the final one.
             d.DataFinalPreenchida = false;
             d.TodasSecretarias = false;
         },
         "Informe o período.", "DataInicial"},
        {"final antes da inicial", [](DadosFiltroMandados& d) { d.Fim = d.Inicio.addDays(-1); },
         "Período incorreto. Data final não pode ser menor que a data inicial.", "DataFinal"},
        {"um dia só", [](DadosFiltroMandados& d) { d.Fim = d.Inicio; }, nullptr, ""},
        {"situação atual dispensa as datas",
         [](DadosFiltroMandados& d) {
             // With the current situation chosen, both dates may be missing on this kind; the
             // period check has to be skipped, not just relaxed.
             d.Tipo = kNaoDevolvidos;
             d.SituacaoAtual = true;
             d.DataInicialPreenchida = d.DataFinalPreenchida = false;
         },
         nullptr, ""},
        {"secretaria nem todas nem escolhida",
         [](DadosFiltroMandados& d) { d.TodasSecretarias = false; }, "Informe a secretaria.",
         "CkSecretaria"},
        {"secretaria escolhida",
         [](DadosFiltroMandados& d) {
             // Clearing the "all" flag alone is refused in the case above; the pair "not all" and
             // "one chosen" is what passes.
             d.TodasSecretarias = false;
             d.SecretariaEscolhida = true;
         },
         nullptr, ""},
        {"oficial nem todos nem escolhido, antes do grupo",
         [](DadosFiltroMandados& d) {
             // Officer and document group are both unsettled; the officer's refusal comes first,
             // so the group's message must not show up yet.
             d.TodosOficiais = false;
             d.TodosGrupos = false;
         },
         "Informe o oficial de justiça.", "ckOficial"},
        {"situação por secretaria não pede oficial",
         [](DadosFiltroMandados& d) {
             // The same cleared officer flag that is refused for the default kind is accepted
             // here, since this kind does not ask for an officer.
             d.Tipo = kSituacaoPorSecretaria;
             d.TodosOficiais = false;
         },
         nullptr, ""},
        {"grupo nem todos nem escolhido", [](DadosFiltroMandados& d) { d.TodosGrupos = false; },
         "Informe o Grupo Documento.", "chkDocGrupoTodos"},
        {"situação nem todas nem escolhida",
         [](DadosFiltroMandados& d) { d.TodasSituacoes = false; }, "Informe a Situação do Mandado.",
         "chkSituacaoTodas"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        DadosFiltroMandados d = Valido();
        c.mudar(d);
        const std::optional<Recusa> recusa = RecusaFiltroMandados(d);
        // An accepted case ends here: it has no refusal to read, and its controle entry is not
        // compared.
        if (!c.mensagem) {
            EXPECT_FALSE(recusa.has_value());
            continue;
        }
        // Fatal on purpose: the next lines dereference the optional, which is undefined when it is
        // empty. A failure here also ends the test, leaving the later cases unrun.
        ASSERT_TRUE(recusa.has_value());
        EXPECT_EQ(recusa->Mensagem, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(recusa->Controle, QString::fromLatin1(c.controle));
    }
}

// Sets only the kind, the district and the period. The tests rely on the remaining members
// defaulting to "no choice": a default that counted as chosen would add a clause or a parameter
// and break the comparison of names.
FiltroMandados Todos(int tipo) {
    FiltroMandados f;
    f.Tipo = tipo;
    f.Comarca = 2101;
    f.Inicio = QDate(2024, 5, 1);
    f.Fim = QDate(2024, 5, 31);
    return f;
}

FiltroMandados Escolhas(int tipo) {
    FiltroMandados f = Todos(tipo);
    f.Cartorio = 987651;
    f.Oficial = 987652;
    f.Situacao = 987653;
    f.Grupo = 987654;
    f.Urgentes = true;
    f.CentralMandados = true;
    return f;
}

// Sorted so that comparisons do not depend on the order in which clauses bind their values.
// Repeats are kept: a name bound twice appears twice and fails an exact comparison.
QStringList Nomes(const ConsultaMontada& c) {
    QStringList nomes;
    for (const auto& p : c.Parametros) nomes << p.first;
    nomes.sort();
    return nomes;
}

// Returns an invalid QVariant when the name is not bound, which lets a caller tell "not bound"
// from a bound value through isValid().
QVariant ValorDe(const ConsultaMontada& c, const QString& nome) {
    for (const auto& p : c.Parametros)
        if (p.first == nome) return p.second;
    return {};
}

// Each kind with every choice made gets exactly its own clauses, each value
// a parameter of the statement; with nothing chosen, only the district and
// the period (where the kind has one).
TEST(RelatoriosMandadosConsulta, CadaTipoPoeSuasClausulasComValoresLigados) {
    // Clauses are matched as plain text, so the table aliases and the spacing are part of what is
    // checked.
    const QString cartorio = QStringLiteral("c.intCartorioId = :intCartorioId");
    const QString oficialEntrega = QStringLiteral("moj.intOficialJusticaId = :intOficialJusticaId");
    // This text is also the tail of the moj clause above, so a statement holding either one
    // contains it. Listing it as absent therefore rules out both, and it cannot be listed as
    // absent for a kind that filters on moj.
    const QString oficial = QStringLiteral("oj.intOficialJusticaId = :intOficialJusticaId");
    const QString situacao =
        QStringLiteral("mh.intMandadoHistoricoSituacaoId = :intMandadoHistoricoSituacaoId");
    const QString grupo = QStringLiteral("dg.intDocumentoGrupoId = :intDocumentoGrupoId");
    const QString urgente = QStringLiteral("m.bolMandadoUrgente = 'S'");
    const QString central = QStringLiteral("v.bolUsaCentralMandados = 'S'");
    struct Caso {
        int tipo;
        // Looked for in both statements: present with every choice made, missing with none, which
        // proves that the choice is what adds the clause.
        QStringList clausulas;  // with every choice made
        // Looked for only in the statement with every choice made, where an ignored choice would
        // show.
        QStringList ausentes;   // never, whatever is chosen
        QString periodo;        // the column the default period is on
    } casos[] = {
        {kQuantitativoPorOficial,
         {cartorio, oficialEntrega, urgente, central, situacao},
         {grupo},
         QStringLiteral("mh.dtaMandadoHistorico")},
        {kNaoDevolvidos,
         {cartorio, oficialEntrega, urgente, central, situacao, grupo},
         {},
         QStringLiteral("mh.dtaMandadoHistorico")},
        {kPorOficial,
         {cartorio, oficialEntrega, urgente, central, situacao},
         {grupo},
         QStringLiteral("mh.dtaMandadoHistorico")},
        {kPartesIntimadas,
         {cartorio, oficialEntrega, urgente, central},
         {situacao, grupo},
         QStringLiteral("moj.dtaDistribuicao")},
        {kEntreguesAoOficial,
         {cartorio, oficialEntrega, urgente, central},
         {situacao, grupo},
         QStringLiteral("ent.dtaMandadoHistorico")},
        {kSituacaoPorSecretaria,
         {cartorio, central},
         {oficial, oficialEntrega, urgente, situacao},
         QStringLiteral("mh.dtaMandadoHistorico")},
        {kSituacaoPorOficial,
         {cartorio, oficial, central},
         {urgente, situacao, grupo},
         QStringLiteral("mh.dtaMandadoHistorico")},
        {kProdutividade,
         {cartorio, oficial, central, urgente},
         {situacao, grupo},
         QStringLiteral("mh.dtaMandadoHistorico")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        const ConsultaMontada todos = MontarConsulta(Todos(c.tipo));
        const ConsultaMontada escolhas = MontarConsulta(Escolhas(c.tipo));
        for (const QString& clausula : c.clausulas) {
            EXPECT_TRUE(escolhas.Sql.contains(clausula)) << clausula.toStdString();
            EXPECT_FALSE(todos.Sql.contains(clausula)) << clausula.toStdString();
        }
        for (const QString& clausula : c.ausentes)
            EXPECT_FALSE(escolhas.Sql.contains(clausula)) << clausula.toStdString();
        // Both %1 take the same column. The range is half-open: the lower bound is included and
        // the upper one is not.
        const QString periodo = QStringLiteral("%1 >= :dtaInicio and %1 < :dtaFim").arg(c.periodo);
        EXPECT_TRUE(todos.Sql.contains(periodo)) << todos.Sql.toStdString();
        // No value is ever written into the text.
        EXPECT_FALSE(escolhas.Sql.contains(QRegularExpression(QStringLiteral("98765\\d"))));
        EXPECT_FALSE(escolhas.Sql.contains(QStringLiteral("2101")));
        // An exact list, so a parameter bound without any choice behind it fails as well as a
        // missing one.
        EXPECT_EQ(Nomes(todos), (QStringList{"dtaFim", "dtaInicio", "intMunicipioComarcaId"}));
        EXPECT_EQ(ValorDe(todos, QStringLiteral("dtaInicio")).toDateTime(),
                  QDate(2024, 5, 1).startOfDay());
        // The filter's last day is 31 May, and the bound is midnight of 1 June. With "<" this
        // keeps every moment of the 31st, where a bound of 31 May 00:00 would drop that whole day.
        EXPECT_EQ(ValorDe(todos, QStringLiteral("dtaFim")).toDateTime(),
                  QDate(2024, 6, 1).startOfDay());
        EXPECT_EQ(ValorDe(escolhas, QStringLiteral("intCartorioId")).toInt(), 987651);
        // A kind without an officer clause must not bind the officer either, even though Escolhas
        // sets one; the statement itself decides which branch applies.
        if (escolhas.Sql.contains(QStringLiteral(":intOficialJusticaId")))
            EXPECT_EQ(ValorDe(escolhas, QStringLiteral("intOficialJusticaId")).toInt(), 987652);
        else
            EXPECT_FALSE(ValorDe(escolhas, QStringLiteral("intOficialJusticaId")).isValid());
        // Each parameter named is a parameter of the statement.
        for (const QString& nome : Nomes(escolhas))
            EXPECT_TRUE(escolhas.Sql.contains(u':' + nome)) << nome.toStdString();
    }
    // 9 is none of the kinds in the table; an unknown kind must throw instead of giving back a
    // partial statement.
    EXPECT_THROW(MontarConsulta(Todos(9)), std::logic_error);
}

// The period radio moves the period to the hand-over where the kind offers
// it; type 2 on the current situation has no period; types 4 and 8 keep
// theirs whatever the radio says.
TEST(RelatoriosMandadosConsulta, PeriodoSegueARadioOndeOTipoOferece) {
    const QString entrega = QStringLiteral("moj.dtaDistribuicao >= :dtaInicio");
    // kPartesIntimadas is left out because its default period is already on moj.dtaDistribuicao,
    // so the radio would show no difference.
    for (int tipo : {kQuantitativoPorOficial, kNaoDevolvidos, kPorOficial, kEntreguesAoOficial,
                     kSituacaoPorSecretaria, kSituacaoPorOficial}) {
        FiltroMandados f = Todos(tipo);
        f.PeriodoDistribuicao = true;
        EXPECT_TRUE(MontarConsulta(f).Sql.contains(entrega)) << tipo;
    }
    FiltroMandados produtividade = Todos(kProdutividade);
    produtividade.PeriodoDistribuicao = true;
    EXPECT_FALSE(MontarConsulta(produtividade).Sql.contains(entrega));
    FiltroMandados atual = Todos(kNaoDevolvidos);
    atual.SituacaoAtual = true;
    const ConsultaMontada semPeriodo = MontarConsulta(atual);
    EXPECT_FALSE(semPeriodo.Sql.contains(QStringLiteral(":dtaInicio")));
    EXPECT_EQ(Nomes(semPeriodo), QStringList{"intMunicipioComarcaId"});
}

// Legends are compared whole, punctuation included: some prefixes end in "de: " and others in "de
// ", and the difference depends on the kind.
TEST(RelatoriosMandadosLegendas, PrefixosDoPeriodoELinhasDoFiltro) {
    struct Caso {
        int tipo;
        bool distribuicao;
        const char* prefixo;
    } casos[] = {
        {kQuantitativoPorOficial, false, "Período de Movimentação Expediente: de: "},
        {kPorOficial, false, "Período de Movimentação Expediente: de: "},
        {kSituacaoPorOficial, false, "Período de Movimentação Expediente: de: "},
        {kNaoDevolvidos, false, "Período de Movimentação Expediente: de "},
        {kSituacaoPorSecretaria, false, "Período de Movimentação Expediente: de "},
        {kEntreguesAoOficial, false, "Período de Entrega Expediente: de "},
        {kQuantitativoPorOficial, true, "Período de Distribuição Expediente: de "},
        {kEntreguesAoOficial, true, "Período de Distribuição Expediente: de "},
        {kPartesIntimadas, false, "Período de Distribuição Expediente: de "},
        {kProdutividade, false, "Período de Distribuição Expediente: de "},
    };
    for (const Caso& c : casos) {
        FiltroMandados f = Todos(c.tipo);
        // With the flag set, kinds that differ by default share one prefix:
        // kQuantitativoPorOficial and kEntreguesAoOficial both change to the "Distribuição" text.
        f.PeriodoDistribuicao = c.distribuicao;
        EXPECT_EQ(LegendaPeriodo(f), QString::fromUtf8(c.prefixo) + "01/05/2024 a 31/05/2024")
            << c.tipo << c.distribuicao;
    }
    FiltroMandados atual = Todos(kNaoDevolvidos);
    atual.SituacaoAtual = true;
    EXPECT_EQ(LegendaPeriodo(atual), QStringLiteral("Situação Atual - Independente de datas"));

    FiltroMandados f = Todos(kQuantitativoPorOficial);
    EXPECT_EQ(LegendaSecretaria(f), QStringLiteral("Todas as secretarias"));
    EXPECT_EQ(LegendaTipoMandado(f), QStringLiteral("Todos Mandados"));
    f.Urgentes = true;
    f.Situacao = 2;
    f.NomeSituacao = QStringLiteral("Entregue ao Oficial de Justiça");
    f.Cartorio = 1;
    f.NomeCartorio = QStringLiteral("Cartório do 1º Ofício");
    EXPECT_EQ(LegendaTipoMandado(f),
              QStringLiteral("Mandados Urgentes: Entregue ao Oficial de Justiça"));
    EXPECT_EQ(LegendaSecretaria(f), QStringLiteral("Cartório do 1º Ofício"));
    // The productivity report has its own wording, with a capital S in "Secretarias", and an empty
    // writ-type legend.
    EXPECT_EQ(LegendaSecretaria(Todos(kProdutividade)), QStringLiteral("Todas as Secretarias"));
    EXPECT_EQ(LegendaTipoMandado(Todos(kProdutividade)), QString());
    // The second argument is an 'S' or 'N' flag; only the 'S' case here adds the suffix to the
    // name.
    EXPECT_EQ(NomeOficialDoRelatorio(QStringLiteral("MARTA"), QStringLiteral("S")),
              QStringLiteral("MARTA (central de mandados)"));
    EXPECT_EQ(NomeOficialDoRelatorio(QStringLiteral("ROGÉRIO"), QStringLiteral("N")),
              QStringLiteral("ROGÉRIO"));
}

// A field with the separator, a quote or a line break is quoted; one that a
// spreadsheet would run as a formula is kept as text; the file is UTF-8 with
// its mark and CR LF ends.
TEST(ArquivoCsv, CamposGuardadosEArquivoComMarca) {
    // The two protections combine, apostrophe first: =HYPERLINK("x") becomes '=HYPERLINK("x"),
    // then its quotes are doubled and the whole is wrapped, so the apostrophe sits inside the
    // quotes. +55 needs no quoting and gets the apostrophe alone.
    struct Caso {
        const char* valor;
        const char* escrito;
    } casos[] = {
        {"Rogério Pimentel", "Rogério Pimentel"},
        {"Silva; Souza", "\"Silva; Souza\""},
        {"diz \"sim\"", "\"diz \"\"sim\"\"\""},
        {"duas\nlinhas", "\"duas\nlinhas\""},
        {"=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\""},
        {"+55", "'+55"},
        {"-1", "'-1"},
        {"@soma", "'@soma"},
        {"", ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(csv::Campo(QString::fromUtf8(c.valor)), QString::fromUtf8(c.escrito)) << c.valor;

    // Eleven fields, as many as the columns of the productivity header checked below.
    QStringList campos;
    for (int i = 0; i < 11; ++i) campos << QStringLiteral("c%1").arg(i);
    campos[2] = QStringLiteral("OLIVEIRA; SANTOS");
    const QString linha = csv::Linha(campos);
    // Read back as a spreadsheet does: the quoted ';' stays inside its field.
    const QStringList lidos =
        linha.split(QRegularExpression(QStringLiteral(";(?=(?:[^\"]*\"[^\"]*\")*[^\"]*$)")));
    // The pattern splits at a ';' followed by an even number of quotes: two for the separators
    // before field 2, none for those after it. The ';' inside the name has one quote ahead and
    // stays, giving 11 parts and not 12. Fatal, because lidos[2] is indexed next.
    ASSERT_EQ(lidos.size(), 11);
    EXPECT_EQ(lidos[2], QStringLiteral("\"OLIVEIRA; SANTOS\""));

    // Conteudo takes finished lines and adds the line ends itself, after the last line too, so a
    // caller must not append its own.
    const QByteArray bytes = csv::Conteudo({kCabecalhoCsvProdutividade, linha});
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    // The mark takes three bytes, skipped here so that the rest can be compared as text.
    EXPECT_EQ(QString::fromUtf8(bytes.mid(3)),
              kCabecalhoCsvProdutividade + QStringLiteral("\r\n") + linha + QStringLiteral("\r\n"));
    // Pins the column names and their order, which the fields of each line have to follow.
    EXPECT_EQ(kCabecalhoCsvProdutividade,
              QStringLiteral("COMARCA;MATRICULA;OFICIAL DE JUSTIÇA;NO.PROCESSO;NUMERO UNICO;"
                             "SECRETARIA DO PROCESSO;MANDADO;Data Entrega ao Oficial;"
                             "Data Devolução Oficial;Qtde de Dias;Status do Mandado"));
}

}  // namespace
