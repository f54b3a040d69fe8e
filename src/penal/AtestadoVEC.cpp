#include "penal/AtestadoVEC.h"

#include <QStringList>
#include <QVariant>

#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"
#include "platform/db/Transacao.h"

namespace atestado_vec {

namespace {

const char* const kTextos[] = {"strLocalCumprimentoPena",
                               "strAcusado",
                               "strVulgo",
                               "strPai",
                               "strMae",
                               "strNaturalidade",
                               "strProfissao",
                               "strEnderecoResidencial",
                               "strRG",
                               "strCPF",
                               "strProcessoVEC",
                               "strVaraOrigem",
                               "strArtigo",
                               "strJuizProlator",
                               "strPena",
                               "strRegimePena",
                               "strPenaCumprida",
                               "strPenaACumprir",
                               "strAdvogado",
                               "strAdvogadoEndereco",
                               "strDefensor",
                               "strDefensorEndereco",
                               "strAtestado",
                               "strLocalData",
                               "strAssinatura",
                               "strEndereco"};
const char* const kDatas[] = {"dtaNascimento",
                              "dtaSentenca",
                              "dtaTransitoEmJulgado",
                              "dtaInicioCumprimentoPena",
                              "dtaReinicioCumprimentoPena",
                              "dtaTerminoCumprimentoPena",
                              "dtaProgressaoRegime",
                              "dtaLivramentoCondicional",
                              "dtaLiberdadeDefinitiva"};
const char* const kOutras[] = {"intProcessoVECId", "bolEstadoCivil", "bolSexo", "bolEscolaridade",
                               "bolFlagrante"};

QStringList Colunas() {
    QStringList colunas;
    for (const char* c : kTextos) colunas << QLatin1String(c);
    for (const char* c : kDatas) colunas << QLatin1String(c);
    for (const char* c : kOutras) colunas << QLatin1String(c);
    return colunas;
}

QVariant Opcional(const QString& texto) {
    return texto.isEmpty() ? QVariant() : QVariant(texto);
}

}  // namespace

AtestadoGravado SalvarAtestado(Conexao& conexao, const DadosAtestado& d, int atestadoId) {
    const QStringList colunas = Colunas();
    QStringList valores, atribuicoes;
    for (const QString& c : colunas) {
        valores << u':' + c;
        atribuicoes << c + QStringLiteral(" = :") + c;
    }
    Transacao transacao(conexao);
    Query q(conexao,
            atestadoId == 0
                ? QStringLiteral("insert into tblProcessoVECAtestado (intMunicipioComarcaId, "
                                 "intApenadoId, %1) values (:intMunicipioComarcaId, "
                                 ":intApenadoId, %2) returning intProcessoVECAtestadoId, "
                                 "intSequencialId")
                      .arg(colunas.join(QStringLiteral(", ")), valores.join(QStringLiteral(", ")))
                : QStringLiteral("update tblProcessoVECAtestado set %1 where "
                                 "intProcessoVECAtestadoId = :intProcessoVECAtestadoId and "
                                 "intMunicipioComarcaId = :intMunicipioComarcaId and "
                                 "intApenadoId = :intApenadoId returning "
                                 "intProcessoVECAtestadoId, intSequencialId")
                      .arg(atribuicoes.join(QStringLiteral(", "))));
    q.ParamByName("intMunicipioComarcaId") = d.ComarcaId;
    q.ParamByName("intApenadoId") = d.ApenadoId;
    if (atestadoId != 0) q.ParamByName("intProcessoVECAtestadoId") = atestadoId;
    for (const char* c : kTextos)
        q.ParamByName(QLatin1String(c)) = Opcional(d.Textos.value(QLatin1String(c)));
    for (const char* c : kDatas) {
        const QDate data = d.Datas.value(QLatin1String(c));
        q.ParamByName(QLatin1String(c)) = data.isValid() ? QVariant(data) : QVariant();
    }
    q.ParamByName("intProcessoVECId") =
        d.ProcessoVECId > 0 ? QVariant(d.ProcessoVECId) : QVariant();
    q.ParamByName("bolEstadoCivil") = Opcional(d.EstadoCivil);
    q.ParamByName("bolSexo") = Opcional(d.Sexo);
    q.ParamByName("bolEscolaridade") = Opcional(d.Escolaridade);
    q.ParamByName("bolFlagrante") = d.Flagrante ? QStringLiteral("S") : QStringLiteral("N");
    q.Open();
    if (q.Eof()) throw ErroBanco(QStringLiteral("O atestado não foi encontrado."));
    const AtestadoGravado gravado{q.Fields(0).AsInteger(), q.Fields(1).AsInteger()};
    transacao.Confirmar();
    return gravado;
}

void ExcluirAtestado(Conexao& conexao, int atestadoId, int comarcaId) {
    Transacao transacao(conexao);
    for (const char* tabela : {"tblProcessoVECAtestadoPrisao", "tblProcessoVECAtestadoRemicao",
                               "tblProcessoVECAtestado"}) {
        Query q(conexao, QStringLiteral("delete from %1 where intProcessoVECAtestadoId = "
                                        ":intProcessoVECAtestadoId and intMunicipioComarcaId = "
                                        ":intMunicipioComarcaId")
                             .arg(QLatin1String(tabela)));
        q.ParamByName("intProcessoVECAtestadoId") = atestadoId;
        q.ParamByName("intMunicipioComarcaId") = comarcaId;
        q.ExecSQL();
    }
    transacao.Confirmar();
}

}  // namespace atestado_vec
