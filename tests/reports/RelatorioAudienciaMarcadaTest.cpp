// The hearings report of the registry office as its clerk prints it: the
// office of each case's latest distribution, the period, the filters, the
// remark cut at 200 characters, parties under secrecy left out, and the two
// titles (the period, or the appeal panel's agenda).

#include <gtest/gtest.h>

#include "framework/AmbienteFormularios.h"
#include "reports/FormRelatorioAudienciaMarcada.h"
#include "support/PaginasTeste.h"

namespace {

class RelatorioAudienciaMarcada : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        // Case 123 (office 1): a remark of 250 characters; case 124
        // (redistributed from office 2 to office 1): held; case 201
        // (office 2) in the same period; case 123 again outside it.
        ExecutarAdmin(QStringLiteral(
            "insert into tblAudiencia (intAudienciaId, intMunicipioComarcaId, intProcessoId, "
            "intJuizId, dtaDesignada, intTipoAudienciaId, intAudienciaSituacaoId, strObservacao, "
            "intPessoasASeremOuvidas) values "
            "(9101, 2101, 123, 1, '2025-03-10 09:30', 100, 100, repeat('A', 250), 3), "
            "(9102, 2101, 124, 1, '2025-03-11 14:00', 101, 104, 'Trazer testemunhas', 2), "
            "(9103, 2101, 201, 2, '2025-03-12 08:00', 100, 100, null, 1), "
            "(9104, 2101, 123, 1, '2025-04-02 10:00', 100, 100, null, 1)"));
        // One party of case 123 and both parties of case 124 under secrecy.
        ExecutarAdmin(QStringLiteral(
            "update tblProcessoParte set bolSegredoJustica = 'S' where intProcessoParteId in (2, 3, 4)"));
        // Past hearings are an odd state that no screen writes (it refuses a
        // past date): the administrator prepares them, the clerk prints.
        EntrarComo(kEscrivao);
    }

    static QStringList Textos(const relatorio::Documento& doc, const QString& elemento) {
        QStringList textos;
        for (int p = 0; p < doc.NumeroPaginas(); ++p)
            for (const auto& item : doc.ItensDoElemento(p, elemento)) textos.append(item.texto);
        return textos;
    }

    static FiltroAudienciaMarcada Marco2025() {
        FiltroAudienciaMarcada f;
        f.inicio = QDate(2025, 3, 1);
        f.fim = QDate(2025, 3, 31);
        f.cartorio = 1;
        return f;
    }
};

TEST_F(RelatorioAudienciaMarcada, EscritorioPeriodoObservacaoEPartesSemSegredo) {
    TFormRelatorioAudienciaMarcada rel;
    rel.QRBand5->Visivel(false);
    rel.Preparar(Marco2025());
    const relatorio::Documento doc = rel.Gerar();
    // Case 201's office is another; the April hearing is outside the period.
    EXPECT_EQ(Textos(doc, QStringLiteral("intProcessoId")), (QStringList{"123", "124"}));
    EXPECT_EQ(Textos(doc, QStringLiteral("Titulo")),
              QStringList{QStringLiteral(
                  "Relatório de Audiências - Período Designado:  01/03/2025 e 31/03/2025")});
    EXPECT_EQ(Textos(doc, QStringLiteral("dtaDesignada")),
              (QStringList{"10/03/2025 09:30", "11/03/2025 14:00"}));
    // The long remark wraps on the page: its lines joined are the cut text.
    EXPECT_EQ(Textos(doc, QStringLiteral("strobs")).join(QString()),
              QString(200, u'A') + QStringLiteral("...Trazer testemunhas"));
    EXPECT_EQ(Textos(doc, QStringLiteral("lblObservacao")).size(), 2);
    // Only the first party of case 123 prints; case 124 keeps its header alone.
    EXPECT_EQ(Textos(doc, QStringLiteral("strParte")),
              QStringList{QStringLiteral("JOSÉ APARECIDO DA SILVA")});
    EXPECT_EQ(Textos(doc, QStringLiteral("lblParte")).size(), 2);
    EXPECT_EQ(Textos(doc, QStringLiteral("lblTotalAudiencias")),
              QStringList{QStringLiteral("2 audiência(s)")});
    EXPECT_TRUE(Textos(doc, QStringLiteral("lblTextoRecursal")).isEmpty());
}

TEST_F(RelatorioAudienciaMarcada, FiltrosRestringem) {
    struct Caso {
        const char* nome;
        std::function<void(FiltroAudienciaMarcada&)> ajustar;
        QStringList processos;
        const char* fimTitulo;
    };
    const Caso casos[] = {
        {"só realizadas",
         [](auto& f) { f.somenteRealizadas = true; },
         {"124"},
         "31/03/2025 - REALIZADAS"},
        {"situação designada", [](auto& f) { f.situacao = 100; }, {"123"}, "31/03/2025"},
        {"outro escritório", [](auto& f) { f.cartorio = 2; }, {"201"}, "31/03/2025"},
        {"status inexistente", [](auto& f) { f.status = 999; }, {}, "31/03/2025"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TFormRelatorioAudienciaMarcada rel;
        rel.QRBand5->Visivel(false);
        FiltroAudienciaMarcada f = Marco2025();
        c.ajustar(f);
        rel.Preparar(f);
        const relatorio::Documento doc = rel.Gerar();
        EXPECT_EQ(Textos(doc, QStringLiteral("intProcessoId")), c.processos);
        EXPECT_TRUE(Textos(doc, QStringLiteral("Titulo"))
                        .value(0)
                        .endsWith(QString::fromUtf8(c.fimTitulo)));
    }
    // Competence and class of the case together: both must hold.
    const int competencia = Contar(
        QStringLiteral("select intCompetenciaId from tblProcesso where intProcessoId = 123"));
    const int classe =
        Contar(QStringLiteral("select intClasseCNJId from tblProcesso where intProcessoId = 123"));
    for (const bool classeCerta : {true, false}) {
        TFormRelatorioAudienciaMarcada rel;
        FiltroAudienciaMarcada f = Marco2025();
        f.competenciaNatureza = std::make_pair(QStringLiteral("COMPETÊNCIA"), competencia);
        f.classeTipoAcao =
            std::make_pair(QStringLiteral("CLASSECNJ"), classeCerta ? classe : classe + 100000);
        rel.Preparar(f);
        const QStringList processos = Textos(rel.Gerar(), QStringLiteral("intProcessoId"));
        EXPECT_EQ(processos.contains(QStringLiteral("123")), classeCerta);
        EXPECT_FALSE(processos.contains(QStringLiteral("201")));
    }
}

// Hearings of several cases, one case twice: under each hearing its own
// case's parties in their order, never another case's (party 6 is excluded
// from case 123 but a party of case 126), in the page model and in the text
// export alike; the parties of all the cases are read by one query.
TEST_F(RelatorioAudienciaMarcada, CadaAudienciaComAsPartesDoSeuProcesso) {
    ExecutarAdmin(QStringLiteral(
        "insert into tblAudiencia (intAudienciaId, intMunicipioComarcaId, intProcessoId, "
        "intJuizId, dtaDesignada, intTipoAudienciaId, intAudienciaSituacaoId, "
        "intPessoasASeremOuvidas) values "
        "(9201, 2101, 126, 1, '2025-03-05 09:00', 100, 100, 1), "
        "(9202, 2101, 127, 1, '2025-03-06 09:00', 100, 100, 1), "
        "(9203, 2101, 125, 1, '2025-03-07 09:00', 100, 100, 1), "
        "(9204, 2101, 126, 1, '2025-03-20 09:00', 100, 100, 1)"));
    const QStringList esperado = {"126", "SEBASTIÃO ROCHA FILHO",   "BANCO SERRAVELENSE S.A.",
                                  "127", "JOANA D'ARC MENEZES",     "MUNICÍPIO DE VILA QUIRAZ",
                                  "125",  // both parties under secrecy
                                  "123", "JOSÉ APARECIDO DA SILVA",
                                  "124",  // both parties under secrecy
                                  "126", "SEBASTIÃO ROCHA FILHO",   "BANCO SERRAVELENSE S.A."};

    TFormRelatorioAudienciaMarcada rel;
    rel.QRBand5->Visivel(false);
    int consultasDePartes = 0;
    rel.sqlParte.AfterOpen = [&consultasDePartes](Query&) { ++consultasDePartes; };
    rel.Preparar(Marco2025());
    const relatorio::Documento doc = rel.Gerar();
    QStringList impresso;
    for (int p = 0; p < doc.NumeroPaginas(); ++p)
        for (const auto& item : doc.paginas[p].itens)
            if (item.elemento == QStringLiteral("intProcessoId") ||
                item.elemento == QStringLiteral("strParte"))
                impresso.append(item.texto);
    EXPECT_EQ(impresso, esperado);
    EXPECT_EQ(consultasDePartes, 1);

    // The export lists the same, each hearing's parties before the next
    // hearing, with no query of its own for the rows already read.
    QStringList exportado;
    for (const QString& linha : rel.TextoExportacao().split(u'\n')) {
        if (linha.startsWith(QStringLiteral("Número do Antigo: ")))
            exportado.append(linha.section(u'\t', -1));
        else if (linha.startsWith(QStringLiteral("Autor ")) ||
                 linha.startsWith(QStringLiteral("Réu ")))
            exportado.append(linha.mid(16, 45).trimmed());
    }
    EXPECT_EQ(exportado, esperado);
    EXPECT_EQ(consultasDePartes, 1);
}

// The appeal panel: the agenda title, the president and members of the
// panel, the place, and the text export with its parties.
TEST_F(RelatorioAudienciaMarcada, PautaDaTurmaRecursal) {
    sessao->ObterConfProcesso().SetModo(2);
    ExecutarAdmin(QStringLiteral(
        "update tblVaraJuiz set intTipoSituacaoJuizId = null;"
        "insert into tblTipoSituacaoJuiz (intTipoSituacaoJuizId, strTipoSituacaoJuiz) "
        "values (12, 'Membro da Turma') on conflict do nothing;"
        "insert into tblVaraJuiz (intVaraId, intMunicipioComarcaId, intJuizId, "
        "intTipoSituacaoJuizId, bolPresidenteTurma) values (1, 2101, 1, 12, 'S'), "
        "(1, 2101, 2, 12, 'N')"));
    const QString juiz1 =
        Valor(QStringLiteral("select strJuiz from tblJuiz where intJuizId = 1")).toString();
    const QString juiz2 =
        Valor(QStringLiteral("select strJuiz from tblJuiz where intJuizId = 2")).toString();
    TFormRelatorioAudienciaMarcada rel;
    rel.Preparar(Marco2025());
    const relatorio::Documento doc = rel.Gerar();
    const QString comarca =
        Valor(QStringLiteral(
                  "select upper(strMunicipio) from tblMunicipio where intMunicipioId = 2101"))
            .toString();
    EXPECT_EQ(Textos(doc, QStringLiteral("Titulo")),
              QStringList{QStringLiteral("PAUTA DE JULGAMENTO DA ") + comarca});
    const QString texto = Textos(doc, QStringLiteral("lblTextoRecursal")).join(u' ');
    EXPECT_TRUE(texto.contains(QStringLiteral("sob a presidência do MM. Juiz ") + juiz1 +
                               QStringLiteral(" e a presença do MM. Juiz ") + juiz2))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("a partir das 09 horas"))) << texto.toStdString();

    const QString exportado = rel.TextoExportacao();
    EXPECT_TRUE(exportado.startsWith(QStringLiteral("Local: "))) << exportado.toStdString();
    EXPECT_TRUE(
        exportado.contains(QStringLiteral("Número do Recurso: \t\t") +
                           Valor(QStringLiteral("select lpad(strNumeroUnico, 25, '0') "
                                                "from tblProcesso where intProcessoId = 123"))
                               .toString()));
    EXPECT_TRUE(exportado.contains(QStringLiteral("Sem partes cadastradas")));
    EXPECT_TRUE(exportado.contains(QStringLiteral("JOSÉ APARECIDO DA SILVA")));
    EXPECT_FALSE(exportado.contains(QStringLiteral("MARIA DAS GRAÇAS PEREIRA")));
    for (const QString& linha : exportado.split(u'\n').mid(1, 4)) EXPECT_LE(linha.size(), 80);
}

}  // namespace
