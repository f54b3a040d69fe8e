/*
 * Builds the batch-archive report and the heading block that batch reports share. A single query
 * returns both groups of cases as one sorted row set, and the report's constructor binds bands and
 * fields to that query's column names. The heading and the rows are filled separately: Preparar
 * writes the heading's texts, while Abrir binds the case lists and opens the main query, and
 * neither calls the other.
 */
#include "movements/FormRelatorioProcessosArquivadosEmLote.h"

#include <QDateTime>

#include "framework/Sessao.h"
#include "movements/BaixaRegras.h"
#include "movements/LoteProcessos.h"

namespace {

// The office and the user who answers for the batch.
const QString kSqlCartorio = QStringLiteral(
    "select c.strCartorio, u.strUsuario || ' - ' || coalesce(u.strNome, '') as strUsuario\n"
    "  from tblCartorio c, tblUsuario u\n"
    " where c.intCartorioId = :intCartorioId and c.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and u.intUsuarioId = :intUsuarioId");

// One selection per group, each case with its current status and newest
// location; the cases come as integer arrays, never spliced into the text.
QString SelecaoGrupo(const QString& rotulo, const QString& parametro) {
    // rotulo is pasted between SQL quotes, so it must stay a constant without an apostrophe;
    // parametro is only the name of the bind variable. The conditions use the aliases p and d,
    // which SqlProcessoLote has to supply. The left join on true keeps a case that has no location
    // row, with both location columns null.
    return QStringLiteral("select getdate() as Data, '") + rotulo +
           QStringLiteral("'::text as tipoArquivamento,\n") +
           SqlColunasProcessoLote(QStringLiteral("StrClasseCnj")) +
           QStringLiteral(",\n       l.strLocalizacao, l.strObservacao\n") + SqlProcessoLote() +
           QStringLiteral(
               "  left join lateral (select x.strLocalizacao, x.strObservacao\n"
               "                       from tblProcessoLocalizacao x\n"
               "                      where x.intProcessoId = p.intProcessoId\n"
               "                        and x.intMunicipioComarcaId = p.intMunicipioComarcaId\n"
               "                      order by x.intProcessoLocalizacaoId desc limit 1) l on true\n"
               " where p.intMunicipioComarcaId = :intMunicipioComarcaId\n"
               "   and d.intCartorioId = :intCartorioId\n"
               "   and p.intProcessoId = any(cast(:") +
           parametro + QStringLiteral(" as integer[]))\n");
}

// The sort covers the whole union, so it goes by column position: 2 is tipoArquivamento, which
// keeps each group's rows together for the report's grouping and puts DEFINITIVAMENTE before
// PROVISORIAMENTE. Position 5 is the third column of SqlColunasProcessoLote, so reordering that
// list changes the sort.
const QString kSqlPrincipal = SelecaoGrupo(QStringLiteral("PROCESSOS ARQUIVADOS DEFINITIVAMENTE"),
                                           QStringLiteral("definitivos")) +
                              QStringLiteral("union all\n") +
                              SelecaoGrupo(QStringLiteral("PROCESSOS ARQUIVADOS PROVISORIAMENTE"),
                                           QStringLiteral("provisorios")) +
                              QStringLiteral(" order by 2, 5 desc");

}  // namespace

// Claims the page header band down to kFim. The last line starts at 42 and is 10 high, which ends
// exactly at 52; a taller or additional line needs a larger kFim, or it runs into what a report
// places from there on.
TCabecalhoLote::TCabecalhoLote(TFormRelatorioBasico& relatorio) {
    relatorio::Banda& banda = *relatorio.QRBand1;
    banda.Altura(kFim);
    const auto linha = [&banda](const QString& rotulo, const QString& nome, double y,
                                double altura) -> relatorio::Texto* {
        // The label takes 0 to 28 and the value 30 to 190. The value starts empty, and the
        // returned pointer refers to the band's own text, so the report must outlive its use.
        banda.Rotulo(rotulo, 0, y, 28, 5).Negrito();
        return &banda.Rotulo(QString(), 30, y, 160, altura).Nome(nome).QuebrarLinhas();
    };
    lblData = linha(QStringLiteral("Data:"), QStringLiteral("lblData"), 22, 5);
    lblCartorio = linha(QStringLiteral("Secretaria:"), QStringLiteral("lblCartorio"), 27, 5);
    lblUsuario = linha(QStringLiteral("Usuário:"), QStringLiteral("lblUsuario"), 32, 5);
    lblJuiz = linha(QStringLiteral("Juiz:"), QStringLiteral("lblJuiz"), 37, 5);
    lblJustificativa =
        linha(QStringLiteral("Justificativa:"), QStringLiteral("lblJustificativa"), 42, 10);
    // Qt reads MM as the month and mm as minutes. The date is fixed when the report is
    // constructed, not when it is opened.
    lblData->texto = QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy"));
}

void TCabecalhoLote::Preparar(int comarcaId, int cartorioId, int usuarioId, const QString& juiz,
                              const QString& justificativa) {
    Query cartorio(Sessao().Conexao, kSqlCartorio);
    cartorio.ParamByName("intCartorioId") = cartorioId;
    cartorio.ParamByName("intMunicipioComarcaId") = comarcaId;
    cartorio.ParamByName("intUsuarioId") = usuarioId;
    cartorio.Open();
    // The query joins one office with one user, so if either is not found there is no row and both
    // texts stay as they were.
    if (!cartorio.IsEmpty()) {
        lblCartorio->texto = cartorio.FieldByName("strCartorio").AsString();
        lblUsuario->texto = cartorio.FieldByName("strUsuario").AsString();
    }
    lblJuiz->texto = juiz;
    lblJustificativa->texto = justificativa;
}

// The base class is constructed before cabecalho, so the header band already exists when the
// heading is laid out on it.
TFormRelatorioProcessosArquivadosEmLote::TFormRelatorioProcessosArquivadosEmLote()
    : cabecalho(*this) {
    sqlPrincipal.setSql(kSqlPrincipal);
    Titulo->texto = QStringLiteral("PROCESSOS ARQUIVADOS EM LOTE");

    auto& tipo = rel.AgruparPor(QStringLiteral("tipoArquivamento")).RepetirCabecalho();
    auto& cab = tipo.Cabecalho().Altura(14);
    cab.Campo(QStringLiteral("tipoArquivamento"), 0, 1, 190, 5)
        .Nome(QStringLiteral("tipoArquivamento"))
        .Negrito();
    struct Coluna {
        const char* titulo;
        const char* campo;
        double x, largura;
    };
    // Each column starts 1 after the previous one ends, and the last ends at 166 + 24 = 190, the
    // length of the rule below the titles.
    const Coluna colunas[] = {{"Processo", "strNumeroUnico", 0, 55},
                              {"Classe CNJ", "StrClasseCnj", 56, 60},
                              {"Tipo Ação", "strTipoAcao", 117, 48},
                              {"Distribuição", "dtaDistribuicao", 166, 24}};
    // Holds three lines of height 5, at 0, 5 and 10.
    QRBand2->Altura(16);
    for (const Coluna& c : colunas) {
        cab.Rotulo(QString::fromUtf8(c.titulo), c.x, 7, c.largura, 5).Negrito().Tamanho(8);
        auto& valor = QRBand2->Campo(QString::fromLatin1(c.campo), c.x, 0, c.largura, 5)
                          .Nome(QString::fromLatin1(c.campo))
                          .Tamanho(8);
        if (QLatin1String(c.campo) == QLatin1String("dtaDistribuicao"))
            valor.Formato(QStringLiteral("dd/mm/yyyy"));
    }
    cab.Linha(0, 13, 190, 13);
    QRBand2->Campo(QStringLiteral("intProcessoId"), 0, 5, 55, 5)
        .Nome(QStringLiteral("intProcessoId"))
        .Tamanho(8);
    QRBand2->Rotulo(QStringLiteral("Localização:"), 56, 5, 22, 5).Negrito().Tamanho(8);
    QRBand2->Campo(QStringLiteral("strLocalizacao"), 78, 5, 112, 5)
        .Nome(QStringLiteral("strLocalizacao"))
        .Tamanho(8);
    QRBand2->Rotulo(QStringLiteral("Situação:"), 56, 10, 22, 5).Negrito().Tamanho(8);
    QRBand2->Campo(QStringLiteral("strObservacao"), 78, 10, 112, 5)
        .Nome(QStringLiteral("strObservacao"))
        .Tamanho(8);
}

void TFormRelatorioProcessosArquivadosEmLote::Abrir(int comarcaId, int cartorioId,
                                                    const QList<int>& definitivos,
                                                    const QList<int>& provisorios) {
    // Closes the previous result before binding, so the report can be opened again with other
    // lists. District and office apply to both halves of the union, while each list feeds only its
    // own half; an empty array matches no case.
    sqlPrincipal.Close();
    sqlPrincipal.ParamByName("intMunicipioComarcaId") = comarcaId;
    sqlPrincipal.ParamByName("intCartorioId") = cartorioId;
    sqlPrincipal.ParamByName("definitivos") = ArrayProcessos(definitivos);
    sqlPrincipal.ParamByName("provisorios") = ArrayProcessos(provisorios);
    sqlPrincipal.Open();
}
