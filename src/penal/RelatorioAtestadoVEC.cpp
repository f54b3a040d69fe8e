/*
 * Prints two sheets of an execution case: its cover and the certificate of the sentence still to
 * serve. Both forms set their statement and bands in the constructor and get their data from
 * Preparar, which binds two ids and opens the query, so Preparar must run before the form is
 * shown. Small helpers hide the list parts of the base form and draw the letterhead and the
 * captioned lines. ImprimirCapa and ImprimirAtestado share one template that creates the form,
 * prepares it and shows it through the launcher.
 */
#include "penal/RelatorioAtestadoVEC.h"

#include <QStringList>
#include <memory>

#include "framework/LancamentoRelatorio.h"
#include "penal/AtestadoVEC.h"
#include "penal/CapaGuiaSql.h"
#include "platform/Mensagens.h"

namespace {

// A4 portrait within 6.35 mm margins.
constexpr double kMargemCapa = 6.35;
// 210 - 12.7 leaves 197.3 mm, the width of the frames on the cover.
constexpr double kLarguraCapa = 210 - 2 * kMargemCapa;
constexpr double kLargura = 190;
// The underline of the group's column heads: as long as the imprisonments'
// two heads, or the remissions' five.
constexpr double kSublinhadoPrisoes = 3.375 * 25.4;
// Both lengths are inches turned into millimetres: 3.375 gives about 85.7 and 6.2812 about 159.5.
constexpr double kSublinhadoRemicoes = 6.2812 * 25.4;

// The base's head, count and footer belong to lists, not to these sheets.
void SemCabecalhoDeLista(TFormRelatorioBasico& r) {
    // These objects come with the base form, so they are hidden and not removed; its bands stay in
    // use for the sheet's own content.
    for (relatorio::Texto* t :
         {r.QRLabel1, r.QRDBText5, r.QRSysData1, r.QRSysData2, r.Titulo, r.QRLabel4, r.QRExpr1})
        t->visivel = false;
    r.rodape->Visivel(false);
}

// The state and the judiciary, centred, and the court's address under them.
double Timbre(relatorio::Banda& banda, double largura, double y = 0) {
    // Lines of 5, 5 and 4 mm and a gap of 1 make y + 15, the returned height where the next
    // element may start. The address is a field, so the form's statement must supply strEndereco.
    banda.Rotulo(QStringLiteral("ESTADO DO SERRAVELA"), 0, y, largura, 5).Negrito().Centro();
    banda.Rotulo(QStringLiteral("PODER JUDICIÁRIO"), 0, y + 5, largura, 5).Negrito().Centro();
    banda.Campo(QStringLiteral("strEndereco"), 0, y + 10, largura, 4)
        .Nome(QStringLiteral("strEndereco"))
        .Tamanho(8)
        .Centro();
    return y + 15;
}

// A caption and its field on one line; a date field through its mask.
void Linha(relatorio::Banda& banda, double x, double y, double largura, const QString& rotulo,
           const QString& campo, double larguraRotulo = 45) {
    banda.Rotulo(rotulo, x, y, larguraRotulo, 4.5).Negrito().Tamanho(9);
    // The value takes the width the caption leaves: 190 with a caption of 45 gives it 145. largura
    // must therefore exceed larguraRotulo.
    auto& valor = banda.Campo(campo, x + larguraRotulo, y, largura - larguraRotulo, 4.5)
                      .Nome(campo)
                      .Tamanho(9);
    // Dates are known by the prefix of the field's name alone; a date under another name would
    // print without the mask.
    if (campo.startsWith(QLatin1String("dta"))) valor.Formato(QStringLiteral("dd/mm/yyyy"));
}

}  // namespace

// ---------------------------------------------------------------- the cover

TFormRelatorioCapaGuia::TFormRelatorioCapaGuia() {
    Titulo->texto = QStringLiteral("Capa do Processo VEC");
    rel.Margens(kMargemCapa);
    rel.cabecalhoNaPrimeiraPagina = true;
    // The statement is set here once; Preparar can then bind new ids and open it again.
    sqlPrincipal.setSql(capa_vec::kSqlCapaGuia);
    SemCabecalhoDeLista(*this);
    QRBand3->Visivel(false);
    const double w = kLarguraCapa;
    QRBand1->Altura(36);
    QRBand1->Retangulo(0, 0, w, 36).Nome(QStringLiteral("moldura"));
    // Starts 3 mm below the top of the frame, so y becomes 18. The year prints there and the CX
    // line at 26, ending at 32 within the frame's 36.
    double y = Timbre(*QRBand1, w, 3);
    // A year of 2010 prints as "- 2010 -"; without one the dashes are left out too.
    QRBand1
        ->Formula(
            [](const relatorio::Contexto& c) {
                const QString ano = c.Texto(u"ano");
                return ano.isEmpty() ? QString()
                                     : QStringLiteral("- ") + ano + QStringLiteral(" -");
            },
            0, y, w, 6)
        .Nome(QStringLiteral("ano"))
        .Tamanho(12)
        .Negrito()
        .Centro();
    QRBand1->Rotulo(QStringLiteral("CX:"), w - 50, y + 8, 10, 6).Negrito();
    QRBand1->Campo(QStringLiteral("strCaixa"), w - 40, y + 8, 38, 6)
        .Nome(QStringLiteral("strCaixa"))
        .Negrito();

    // Only the cover's first row prints: one per location of its case.
    QRBand2->Altura(240);
    QRBand2->ImprimirSe([](const relatorio::Contexto& c) { return c.Linha() == 0; });
    QRBand2->Retangulo(0, 0, w, 240).Nome(QStringLiteral("molduraCorpo"));
    // One wrapped text holds the five lines, so a long value pushes the next ones down, which
    // fields at fixed heights would not do. An empty field still prints its caption. The text has
    // the space from 10 to 130, above the heading at 140.
    corpo = &QRBand2
                 ->Formula(
                     [](const relatorio::Contexto& c) {
                         const struct {
                             const char* prefixo;
                             const char16_t* campo;
                         } linhas[] = {{"Processo: ", u"strProcesso"},
                                       {"Vara de Origem: ", u"strVaraOrigem"},
                                       {"Acusado: ", u"strAcusado"},
                                       {"Artigo: ", u"strArtigo"},
                                       {"Pena: ", u"strPena"}};
                         QStringList texto;
                         for (const auto& l : linhas)
                             texto << QString::fromUtf8(l.prefixo) + c.Texto(l.campo);
                         return texto.join(QStringLiteral("\n\n"));
                     },
                     5, 10, w - 10, 120)
                 .Nome(QStringLiteral("corpo"))
                 .Tamanho(14)
                 .QuebrarLinhas();
    QRBand2->Rotulo(QStringLiteral("Autuação"), 5, 140, w - 10, 6).Negrito().Centro();
    QRBand2->Campo(QStringLiteral("strAutuacao"), 5, 148, w - 10, 85)
        .Nome(QStringLiteral("strAutuacao"))
        .QuebrarLinhas();
}

// Closes first because the form may still be open for another cover; the parameters have to be set
// before Open to take part in the query.
void TFormRelatorioCapaGuia::Preparar(int capaId, int comarcaId) {
    sqlPrincipal.Close();
    sqlPrincipal.ParamByName("intProcessoVECCapaId") = capaId;
    sqlPrincipal.ParamByName("intMunicipioComarcaId") = comarcaId;
    sqlPrincipal.Open();
}

// ---------------------------------------------------------------- the certificate

TFormRelatorioAtestado::TFormRelatorioAtestado() {
    Titulo->texto = QStringLiteral("ATESTADO DE PENA A CUMPRIR");
    sqlPrincipal.setSql(atestado_vec::kSqlAtestadoImpressao);
    SemCabecalhoDeLista(*this);
    const double w = kLargura;

    // Later pages: the short head with the date and time of the printing.
    rel.cabecalhoNaPrimeiraPagina = false;
    QRBand1->Altura(22);
    Timbre(*QRBand1, w);
    // Data and Hora are read as fields, so the statement has to return them with the certificate.
    QRBand1->Campo(QStringLiteral("Data"), w - 40, 0, 40, 4).Tamanho(8).Direita();
    QRBand1->Campo(QStringLiteral("Hora"), w - 40, 4, 40, 4).Tamanho(8).Direita();
    QRBand1->Linha(0, 20, w, 20);

    // The height must hold the blocks laid out below: y runs from 15 after the letterhead to 193
    // after the last line, which leaves 3 mm. One more line of 4.5 needs a higher band.
    relatorio::Banda& t = rel.Titulo().Altura(196);
    double y = Timbre(t, w);
    t.Rotulo(QStringLiteral("ATESTADO DE PENA A CUMPRIR"), 0, y, w, 6)
        .Nome(QStringLiteral("tituloAtestado"))
        .Tamanho(12)
        .Negrito()
        .Centro();
    y += 9;
    Linha(t, 0, y, w, QStringLiteral("Estabelecimento de cumprimento de pena: "),
          QStringLiteral("strLocalCumprimentoPena"), 70);
    y += 7;
    t.Rotulo(QStringLiteral("DADOS PESSOAIS DO APENADO"), 0, y, w, 5).Negrito();
    y += 6;
    // The rows print in this order, and one added here moves the later blocks down by 4.5. The
    // captions are read as UTF-8 for their accents; the field names are plain ASCII.
    const struct {
        const char* rotulo;
        const char* campo;
    } pessoais[] = {{"Nome: ", "strAcusado"},
                    {"Apelido: ", "strVulgo"},
                    {"Nome do Pai: ", "strPai"},
                    {"Nome da Mãe: ", "strMae"},
                    {"Naturalidade: ", "strNaturalidade"},
                    {"Data de Nascimento: ", "dtaNascimento"},
                    {"Estado Civil: ", "estadocivil"},
                    {"Sexo: ", "sexo"},
                    {"Escolaridade: ", "escolaridade"},
                    {"Profisão: ", "strProfissao"},
                    {"Endereço Residencial: ", "strEnderecoResidencial"},
                    {"RG: ", "strRG"},
                    {"CPF: ", "strCPF"}};
    for (const auto& p : pessoais) {
        Linha(t, 0, y, w, QString::fromUtf8(p.rotulo), QString::fromLatin1(p.campo));
        y += 4.5;
    }
    y += 2;
    t.Rotulo(QStringLiteral("DADOS DO PROCESSO CRIMINAL"), 0, y, w, 5).Negrito();
    y += 6;
    const struct {
        const char* rotulo;
        const char* campo;
    } processo[] = {{"Nº do Processo: ", "strProcessoVEC"},
                    {"Vara de Origem: ", "strVaraOrigem"},
                    {"Norma Incrominadora: ", "strArtigo"},
                    {"Juiz Prolator da Sentença: ", "strJuizProlator"},
                    {"Data da Sentença: ", "dtaSentenca"},
                    {"Data do Trânsito em Julgado: ", "dtaTransitoEmJulgado"},
                    {"Pena Privativa de Liberdade: ", "strPena"},
                    {"Regime Prisional Atual: ", "strRegimePena"}};
    // A caption gets 55 here instead of the usual 45, which leaves 135 for the value.
    for (const auto& p : processo) {
        Linha(t, 0, y, w, QString::fromUtf8(p.rotulo), QString::fromLatin1(p.campo), 55);
        y += 4.5;
    }
    // The box is marked for the exact text S; an empty field or another letter leaves it open.
    t.Formula(
         [](const relatorio::Contexto& c) {
             return (c.Texto(u"bolFlagrante") == QLatin1String("S") ? QStringLiteral("[X]")
                                                                    : QStringLiteral("[ ]")) +
                    QStringLiteral(" Flagrante");
         },
         0, y, 60, 4.5)
        .Nome(QStringLiteral("bolFlagrante"))
        .Tamanho(9);
    y += 7;
    t.Rotulo(QStringLiteral("DADOS DA EXECUÇÃO DA PENA IMPOSTA"), 0, y, w, 5).Negrito();
    y += 6;
    // campo is null for a heading with no value; recuo indents the subitems of 4.
    const struct {
        const char* rotulo;
        const char* campo;
        double recuo;
    } execucao[] = {
        {"1. Do início de cumprimento da pena privativa de liberdade: ", "dtaInicioCumprimentoPena",
         0},
        {"2. Do reinício do cumprimento da pena, no caso de fuga e recaptura: ",
         "dtaReinicioCumprimentoPena", 0},
        {"3. Término do cumprimento integral da pena: ", "dtaTerminoCumprimentoPena", 0},
        {"4. A partir da qual o apenado poderá, em teste, postular; ", nullptr, 0},
        {"4.1. Progressão de Regime: ", "dtaProgressaoRegime", 5},
        {"4.2. Livramento Condicional: ", "dtaLivramentoCondicional", 5},
        {"4.3. Liberdade Definitiva: ", "dtaLiberdadeDefinitiva", 5},
        {"4.4. Pena cumprida até (cálculo de pena cumprida até a data da expedição do "
         "atestado): ",
         "strPenaCumprida", 5},
        {"4.4. Restante da Pena a Cumprir: ", "strPenaACumprir", 5}};
    for (const auto& e : execucao) {
        // The indent is taken off the width, so the right edge stays at 190. With the caption at
        // 140, the value gets 50, or 45 in an indented line.
        if (e.campo)
            Linha(t, e.recuo, y, w - e.recuo, QString::fromUtf8(e.rotulo),
                  QString::fromLatin1(e.campo), 140);
        else
            t.Rotulo(QString::fromUtf8(e.rotulo), 0, y, w, 4.5).Negrito().Tamanho(9);
        y += 4.5;
    }

    // The imprisonments and the remissions: c1 'P' and 'R'.
    relatorio::Banda& g = rel.AgruparPor(QStringLiteral("c1")).Cabecalho().Altura(14);
    // A c1 other than P counts as a remission. The formulas keep a copy of this test because they
    // run at printing, after the constructor has returned.
    const auto prisoes = [](const relatorio::Contexto& c) {
        return c.Texto(u"c1") == QLatin1String("P");
    };
    tituloGrupo = &g.Formula(
                        [prisoes](const relatorio::Contexto& c) {
                            return prisoes(c) ? QStringLiteral("PRISÕES E SOLTURAS")
                                              : QStringLiteral("REMIÇÕES");
                        },
                        0, 2, w, 5)
                       .Nome(QStringLiteral("tituloGrupo"))
                       .Negrito();
    // The x positions match those of the detail fields below. The last three heads are empty for
    // imprisonments, as years, months and days belong to the remissions.
    const struct {
        const char* prisao;
        const char* remicao;
        double x, largura;
    } cabecas[] = {{"Tipo de Prisão", "Data Inicial", 0, 55},
                   {"Data de Prisão", "Data Final", 58, 30},
                   {"", "Anos", 100, 20},
                   {"", "Meses", 122, 20},
                   {"", "Dias", 144, 20}};
    int n = 0;
    for (const auto& c : cabecas) {
        const QString prisao = QString::fromUtf8(c.prisao);
        const QString remicao = QString::fromUtf8(c.remicao);
        // The two texts are copied into the formula, since the local table is gone when it runs.
        // The names come out as cabeca1 to cabeca5.
        g.Formula([prisoes, prisao, remicao](
                      const relatorio::Contexto& ctx) { return prisoes(ctx) ? prisao : remicao; },
                  c.x, 8, c.largura, 4.5)
            .Nome(QStringLiteral("cabeca%1").arg(++n))
            .Negrito()
            .Tamanho(9);
    }
    // Both lines lie at the same place, and the kind of group decides which one prints.
    g.Linha(0, 13, kSublinhadoPrisoes, 13)
        .Nome(QStringLiteral("sublinhadoPrisoes"))
        .ImprimirSe(prisoes);
    g.Linha(0, 13, kSublinhadoRemicoes, 13)
        .Nome(QStringLiteral("sublinhadoRemicoes"))
        .ImprimirSe([prisoes](const relatorio::Contexto& c) { return !prisoes(c); });

    // A row of one group leaves the other's columns empty, so both share them.
    QRBand2->Altura(5);
    QRBand2->Campo(QStringLiteral("c2"), 0, 0, 55, 4.5).Nome(QStringLiteral("c2")).Tamanho(9);
    // c4 lies over c2 at 0 and c5 over c3 at 58, under the heads Data Inicial and Data Final. The
    // flag marks the dates, as these names lack the prefix that Linha looks for.
    const struct {
        const char* campo;
        double x, largura;
        bool data;
    } detalhe[] = {{"c3", 58, 30, true},   {"c4", 0, 30, true},    {"c5", 58, 30, true},
                   {"c6", 100, 20, false}, {"c7", 122, 20, false}, {"c8", 144, 20, false}};
    for (const auto& d : detalhe) {
        auto& campo = QRBand2->Campo(QString::fromLatin1(d.campo), d.x, 0, d.largura, 4.5)
                          .Nome(QString::fromLatin1(d.campo))
                          .Tamanho(9);
        if (d.data) campo.Formato(QStringLiteral("dd/mm/yyyy"));
    }

    // The base's summary band, its count hidden; the memos grow with their texts.
    relatorio::Banda& s = rel.Sumario().Altura(50);
    s.Rotulo(QStringLiteral("NOME E ENDEREÇO"), 0, 2, w, 5).Negrito();
    // Name and address share the line, 95 each; of the first half the caption takes 30 and the
    // name 65.
    Linha(s, 0, 8, 95, QStringLiteral("1. Do Advogado: "), QStringLiteral("strAdvogado"), 30);
    s.Campo(QStringLiteral("strAdvogadoEndereco"), 95, 8, 95, 4.5)
        .Nome(QStringLiteral("strAdvogadoEndereco"))
        .Tamanho(9);
    Linha(s, 0, 13, 95, QStringLiteral("1. Do Defensor: "), QStringLiteral("strDefensor"), 30);
    s.Campo(QStringLiteral("strDefensorEndereco"), 95, 13, 95, 4.5)
        .Nome(QStringLiteral("strDefensorEndereco"))
        .Tamanho(9);
    s.Memo(QStringLiteral("strAtestado"), 0, 20, w, 8).Nome(QStringLiteral("strAtestado"));
    s.Memo(QStringLiteral("strLocalData"), 0, 31, w, 5)
        .Nome(QStringLiteral("strLocalData"))
        .Direita();
    s.Memo(QStringLiteral("strAssinatura"), 0, 40, w, 8)
        .Nome(QStringLiteral("strAssinatura"))
        .Centro();
}

// Follows the sequence of the cover, close, bind, open, and relies on the statement the
// constructor set.
void TFormRelatorioAtestado::Preparar(int atestadoId, int comarcaId) {
    sqlPrincipal.Close();
    sqlPrincipal.ParamByName("intProcessoVECAtestadoId") = atestadoId;
    sqlPrincipal.ParamByName("intMunicipioComarcaId") = comarcaId;
    sqlPrincipal.Open();
}

namespace atestado_vec {

namespace {

// R must derive from TFormRelatorioBasico and offer Preparar(int, int). The answer is true only if
// a form was shown, so a launch that shows nothing gives false. On failure the text passed to the
// last function is ignored in favour of the fixed message in falha.
template <class R>
bool Imprimir(QWidget* dono, int id, int comarcaId,
              const std::function<void(TFormRelatorioBasico&)>& mostrar, const QString& falha) {
    bool mostrado = false;
    lancamento::LancarRelatorio(
        [&]() -> std::unique_ptr<TFormRelatorioBasico> {
            auto relatorio = std::make_unique<R>();
            relatorio->Preparar(id, comarcaId);
            return relatorio;
        },
        [&](TFormRelatorioBasico& relatorio) {
            if (mostrar)
                mostrar(relatorio);
            else
                relatorio.Visualizar(dono);
            // Set after the showing and not before, so a form whose showing fails does not count
            // as shown.
            mostrado = true;
        },
        [falha](const QString&) { return falha; });
    return mostrado;
}

}  // namespace

bool ImprimirCapa(QWidget* dono, int capaId, int comarcaId,
                  const std::function<void(TFormRelatorioBasico&)>& mostrar) {
    return Imprimir<TFormRelatorioCapaGuia>(
        dono, capaId, comarcaId, mostrar,
        QStringLiteral("Erro ao imprimir capa. Tente novamente."));
}

bool ImprimirAtestado(QWidget* dono, int atestadoId, int comarcaId,
                      const std::function<void(TFormRelatorioBasico&)>& mostrar) {
    // Differs from the cover only in the form, the id it takes and the failure message.
    return Imprimir<TFormRelatorioAtestado>(
        dono, atestadoId, comarcaId, mostrar,
        QStringLiteral("Erro ao imprimir atestado. Tente novamente."));
}

}  // namespace atestado_vec
