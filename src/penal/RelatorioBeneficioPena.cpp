/*
 * Prints a landscape list of the convicts whose benefit date for one chosen fraction has been
 * reached. One table of eight fractions supplies the date column compared in the SQL, the words of
 * the caption and the headings and fields of the date columns. Imprimir hands the launcher a
 * factory that constructs the report, which fixes the layout and the grey column, and then opens
 * it, which runs the statement for the session's district.
 */
#include "penal/RelatorioBeneficioPena.h"

#include <QColor>
#include <exception>
#include <memory>

#include "framework/LancamentoRelatorio.h"
#include "framework/Sessao.h"
#include "penal/RelatoriosExecucaoComum.h"
#include "platform/Mensagens.h"

namespace relatorio_beneficio_pena {

namespace {

// The rows stand in the order of the enum, since Dados uses the enum's value as the index:
// Fracao::UmTerco is 3 and finds "1/3". The same index places the column on the page, so a new or
// moved fraction has to change in both lists.
const DadosFracao kFracoes[8] = {
    {Fracao::UmSexto, "dtaUmSexto", "1/6", "UM SEXTO"},
    {Fracao::UmQuinto, "dtaUmQuinto", "1/5", "UM QUINTO"},
    {Fracao::UmQuarto, "dtaUmQuarto", "1/4", "UM QUARTO"},
    {Fracao::UmTerco, "dtaUmTerco", "1/3", "UM TERÇO"},
    {Fracao::DoisQuintos, "dtaDoisQuintos", "2/5", "DOIS QUINTOS"},
    {Fracao::UmMeio, "dtaUmMeio", "1/2", "UM MEIO"},
    {Fracao::TresQuintos, "dtaTresQuintos", "3/5", "TRÊS QUINTOS"},
    {Fracao::DoisTercos, "dtaDoisTercos", "2/3", "DOIS TERÇOS"},
};

// The convicts with their benefit dates, status and place; status 4 is in
// liberty. %1 is the fraction's date column.
const QString kSql = QStringLiteral(
    "select a.intApenadoId, a.strApenado, a.dtaDataNascimento, a.bolSexo, s.strApenadoStatus,"
    "       l.strLocalCumprimentoPena, v.intPenaEmDias, v.dtaTerminoPenaRecalculado,"
    "       v.dtaUmSexto, v.dtaUmQuinto, v.dtaUmQuarto, v.dtaUmTerco, v.dtaDoisQuintos,"
    "       v.dtaUmMeio, v.dtaTresQuintos, v.dtaDoisTercos"
    "  from tblApenado a"
    "  join viewCalculoApenado v on v.intApenadoId = a.intApenadoId"
    "  join tblApenadoStatus s on s.intApenadoStatusId = a.intApenadoStatusId"
    "  join tblLocalCumprimentoPena l on l.intLocalCumprimentoPenaId = a.intLocalCumprimentoPenaId"
    " where a.intMunicipioComarcaId = :intMunicipioComarcaId"
    "   and a.intApenadoStatusId <> 4"
    "   and v.%1::date <= current_date"
    " order by a.strApenado, a.intApenadoId");

// Columns of the landscape page (277 mm wide).
constexpr double kXDatas = 173;
// Eight columns of 13 mm take 104 mm, and 173 + 104 = 277 fills the page width exactly.
constexpr double kLarguraData = 13;

}  // namespace

const DadosFracao (&Fracoes())[8] {
    return kFracoes;
}

const DadosFracao& Dados(Fracao fracao) {
    return kFracoes[static_cast<int>(fracao)];
}

// The column name is put into the text because a bound parameter cannot stand for a column. The
// cast in the statement drops the time of day, so a date of today at 15:00 already counts, while a
// null date fails the comparison and leaves the convict out.
QString Sql(Fracao fracao) {
    return kSql.arg(QString::fromLatin1(Dados(fracao).campo));
}

QString Legenda(Fracao fracao) {
    return QStringLiteral("Apenados com direito a benefícios por cumprimento de ") +
           QString::fromUtf8(Dados(fracao).extenso) + QStringLiteral(" da pena");
}

bool Imprimir(QWidget* dono, Fracao fracao,
              const std::function<void(TFormRelatorioBasico&)>& mostrar) {
    return relatorios_execucao::Lancar(
        dono,
        [&]() -> std::unique_ptr<TFormRelatorioBasico> {
            auto relatorio = std::make_unique<TFormRelatorioGeralBeneficioPena>(fracao);
            relatorio->Abrir();
            return relatorio;
        },
        mostrar);
}

}  // namespace relatorio_beneficio_pena

using namespace relatorio_beneficio_pena;

// The fraction is fixed here: the caption and grey grounds are set from it once, while Abrir reads
// the member again, so changing the member later would alter the convicts listed but not the
// caption or the marked column.
TFormRelatorioGeralBeneficioPena::TFormRelatorioGeralBeneficioPena(Fracao f) : fracao(f) {
    rel.Paisagem();
    Titulo->texto = QStringLiteral("RELATÓRIO GERAL DE BENEFÍCIOS DE PENA");
    // The base lays the head out for portrait pages.
    Titulo->ret.setWidth(277);
    QRSysData1->ret.moveLeft(227);
    QRSysData2->ret.moveLeft(227);
    QRBand1->Altura(28);
    legenda = &QRBand1->Rotulo(Legenda(f), 0, 21, 277, 5).Nome(QStringLiteral("legenda"));

    const QColor cinza(0xD3, 0xD3, 0xD3);
    // For UmTerco the index is 3, so the ground starts at 173 + 3 * 13 = 212 and ends at 225, just
    // where the loop below puts that fraction's heading and date.
    const int escolhida = static_cast<int>(f);
    auto& cabecalho = rel.CabecalhoColunas().Altura(6);
    QRBand2->Altura(5);
    // The grounds go first so that the texts lie over them.
    const double xRealce = kXDatas + escolhida * kLarguraData;
    realceCabecalho = &cabecalho.Retangulo(xRealce, 0, kLarguraData, 5)
                           .Espessura(0)
                           .Preenchimento(cinza)
                           .Nome(QStringLiteral("realceCabecalho"));
    realceLinha = &QRBand2->Retangulo(xRealce, 0, kLarguraData, 4.5)
                       .Espessura(0)
                       .Preenchimento(cinza)
                       .Nome(QStringLiteral("realceLinha"));

    relatorios_execucao::Colunas(cabecalho, *QRBand2,
                                 {{"Apenado", "strApenado", 0, 68, false},
                                  {"Nascimento", "dtaDataNascimento", 69, 17, true},
                                  {"Sexo", "bolSexo", 87, 8, false},
                                  {"Status", "strApenadoStatus", 96, 38, false},
                                  {"Prev. Soltura", "dtaTerminoPenaRecalculado", 155, 17, true}});
    // This column fills the gap left in the list above, between Status ending at 134 and Prev.
    // Soltura starting at 155.
    relatorios_execucao::ColunaPena(cabecalho, *QRBand2, 135, 19);
    for (int i = 0; i < 8; ++i) {
        const double x = kXDatas + i * kLarguraData;
        cabecalho.Rotulo(QString::fromLatin1(kFracoes[i].coluna), x, 0, kLarguraData, 5)
            .Negrito()
            .Tamanho(8)
            .Centro();
        QRBand2->Campo(QString::fromLatin1(kFracoes[i].campo), x, 0, kLarguraData, 4.5)
            .Nome(QString::fromLatin1(kFracoes[i].campo))
            .Formato(QStringLiteral("dd/mm/yyyy"))
            .Tamanho(7)
            .Centro();
    }
    cabecalho.Linha(0, 5.5, 277, 5.5);
}

void TFormRelatorioGeralBeneficioPena::Abrir() {
    // The old result is closed before the text changes, and the parameter is bound only after the
    // text that names it is set.
    sqlPrincipal.Close();
    sqlPrincipal.setSql(Sql(fracao));
    sqlPrincipal.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    sqlPrincipal.Open();
}
