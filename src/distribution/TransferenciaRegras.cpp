/*
 * Supplies the texts, the checks and the case query of a transfer between two people of the same
 * kind. The page drives all of it: TextosDaPagina turns it into a set of texts, from which
 * RecusaTransferencia and PerguntaTransferencia take their wording, and SqlProcessosTransferencia
 * turns it into column and table names. The functions only build values; showing the messages and
 * running the query is left to the caller.
 */
#include "distribution/TransferenciaRegras.h"

// The sets are static and built once, on the first call, so the returned reference stays valid
// afterwards and callers need not copy it.
const TextosTransferencia& TextosDaPagina(PaginaTransferencia pagina) {
    // The strings fill the fields of TextosTransferencia by position, here and in the two sets
    // below. The fields are all QString, so a swapped pair would still compile and show the wrong
    // message.
    static const TextosTransferencia juizes{
        QStringLiteral("Selecione um juiz de origem para fazer a pesquisa"),
        QStringLiteral("Selecione um juiz de destino para fazer a pesquisa"),
        QStringLiteral("Não foram encontrados processos para este Juiz"),
        QStringLiteral("Erro ao localizar processos do juiz selecionado."),
        QStringLiteral("Deseja Tranferir todos os processos do(a) juiz(a) "),
        QStringLiteral(" para o(a) juiz(a) "),
        QStringLiteral("Para que a transferencia seja efetuada é necessário a escolha do juiz de "
                       "origem!"),
        QStringLiteral("Para que a transferencia seja efetuada é necessário a escolha do juiz de "
                       "destino!"),
        QStringLiteral("O juiz de Origem não pode ser igual ao juiz de Destino!")};
    static const TextosTransferencia secretarios{
        QStringLiteral("Selecione um secretário de origem para fazer a pesquisa"),
        QStringLiteral("Selecione um secretário de destino para fazer a pesquisa"),
        QStringLiteral("Não foram encontrados processos para este secretário"),
        QStringLiteral("Erro ao localizar processos do secretário selecionado."),
        QStringLiteral("Deseja Tranferir todos os processos do(a) secretário(a) "),
        QStringLiteral(" para o(a) secretário(a) "),
        QStringLiteral("Para que a transferencia seja efetuada é necessário a escolha do(a) "
                       "secretário(a) de origem!"),
        QStringLiteral("Para que a transferencia seja efetuada é necessário a escolha do(a) "
                       "secretário(a) de destino!"),
        QStringLiteral("O(a) secretário(a) de Origem não pode ser igual ao(à) secretário(a) de "
                       "Destino!")};
    static const TextosTransferencia oficiais{
        QStringLiteral("Selecione um oficial de justiça de origem para fazer a pesquisa"),
        QStringLiteral("Selecione um oficial de justiça de destino para fazer a pesquisa"),
        QStringLiteral("Não foram encontrados processos para este oficial de justiça"),
        QStringLiteral("Erro ao localizar processos do oficial de justiça selecionado."),
        QStringLiteral("Deseja Tranferir todos os processos do oficial de justiça "),
        QStringLiteral(" para o oficial de jutiça "),
        QStringLiteral("Para que a transferencia seja efetuada é necessário a escolha do oficial "
                       "de justiça de origem!"),
        QStringLiteral("Para que a transferencia seja efetuada é necessário a escolha do oficial "
                       "de justiça de destino!"),
        QStringLiteral("O oficial de justiça de Origem não pode ser igual ao oficial de justiça "
                       "de Destino!")};
    // Juizes leaves the switch for the final return, so every path yields a set. Without a default
    // label, a compiler can warn when a new page has no case here.
    switch (pagina) {
        case PaginaTransferencia::Secretarios:
            return secretarios;
        case PaginaTransferencia::Oficiais:
            return oficiais;
        case PaginaTransferencia::Juizes:
            break;
    }
    return juizes;
}

std::optional<Recusa> RecusaTransferencia(const DadosTransferencia& dados,
                                          const QString& comboOrigem, const QString& comboDestino) {
    const TextosTransferencia& textos = TextosDaPagina(dados.Pagina);
    // The enum's number travels in the Recusa, 1 for Secretarios for example, so renumbering the
    // enum changes what the caller receives.
    const int aba = static_cast<int>(dados.Pagina);
    if (dados.OrigemId.trimmed().isEmpty())
        return Recusa{textos.OrigemNaoEscolhida, TipoMensagem::Informacao, aba, comboOrigem};
    if (dados.DestinoId.trimmed().isEmpty())
        return Recusa{textos.DestinoNaoEscolhido, TipoMensagem::Informacao, aba, comboDestino};
    // Both ids are filled by now. They are compared trimmed, so "12" and "12 " are the same
    // person. No combo is named here.
    if (dados.OrigemId.trimmed() == dados.DestinoId.trimmed())
        return Recusa{textos.MesmaPessoa, TipoMensagem::Informacao, aba, {}};
    return std::nullopt;
}

QString PerguntaTransferencia(PaginaTransferencia pagina, const QString& origem,
                              const QString& destino) {
    const TextosTransferencia& textos = TextosDaPagina(pagina);
    // The text pieces carry their own spaces around the names, which are inserted as given.
    return textos.PerguntaInicio + origem + textos.PerguntaMeio + destino + QStringLiteral("?");
}

// The inner query keeps cases whose referenced status row is 1 and applies the limit;
// intProcessoId breaks ties between equal opening dates, so the cut falls at the same place each
// time. The outer query sorts again because matching ids against an array keeps no order. Its left
// join keeps a case whose person has no row in the table. lpad brings strNumeroUnico to 25
// characters, so a missing number becomes 25 zeros.
QString SqlProcessosTransferencia(PaginaTransferencia pagina) {
    // The column, the person's table and the name column: fixed per page.
    static const char* const kColunas[][3] = {
        {"intJuizId", "tblJuiz", "strJuiz"},
        {"intEscrivaoId", "tblEscrivao", "strEscrivao"},
        {"intOficialJusticaId", "tblOficialJustica", "strOficialJustica"}};
    // The enum value is the row index, so kColunas must follow the enum's order and gain a row
    // with each new page: Oficiais is 2 and picks intOficialJusticaId. Only these fixed names
    // enter the SQL text; the ids and the limit stay bound parameters.
    const auto& c = kColunas[static_cast<int>(pagina)];
    // The page is chosen on the distribution, the case and its status alone
    // (the person's index), then only its ids are read through the view: a
    // join would have the view read whole.
    return QStringLiteral(
               "with pagina as (\n"
               "  select p.intProcessoId, p.intMunicipioComarcaId, p.dtaAbertura\n"
               "    from tblDistribuicao d\n"
               "    join tblProcessoReferencia r on r.intDistribuicaoId = d.intDistribuicaoId\n"
               "     and r.intMunicipioComarcaId = d.intMunicipioComarcaId\n"
               "    join tblProcesso p on p.intProcessoId = r.intProcessoId\n"
               "     and p.intMunicipioComarcaId = r.intMunicipioComarcaId\n"
               "    join tblProcessoStatusHistorico h\n"
               "      on h.intProcessoStatusHistoricoId = r.intProcessoStatusHistoricoId\n"
               "     and h.intMunicipioComarcaId = r.intMunicipioComarcaId\n"
               "   where d.intMunicipioComarcaId = :intMunicipioComarcaId and d.%1 = :intPessoaId\n"
               "     and h.intProcessoStatusId = 1\n"
               "   order by p.dtaAbertura, p.intProcessoId\n"
               "   limit :limite)\n"
               "select v.intProcessoId, ' ' || v.strVara as strVara, v.intVaraId, v.strCartorio,\n"
               "       ' ' || p.%3 as %3, d.%1, v.strProcessoStatus,\n"
               "       ' ' || coalesce(v.strCompetencia, v.strNatureza) as strCompetencia,\n"
               "       ' ' || coalesce(v.strClasseCNJ, v.strTipoAcao) as strClasseCNJ,\n"
               "       lpad(coalesce(v.strNumeroUnico, ''), 25, '0') as strNumeroUnico\n"
               "  from viewProcesso v\n"
               "  join tblDistribuicao d on d.intDistribuicaoId = v.intDistribuicaoId\n"
               "   and d.intMunicipioComarcaId = v.intMunicipioComarcaId\n"
               "  left join %2 p on p.%1 = d.%1\n"
               " where v.intMunicipioComarcaId = :intMunicipioComarcaId\n"
               "   and v.intProcessoId = any (array(select g.intProcessoId from pagina g))\n"
               " order by v.dtaAbertura, v.intProcessoId")
        .arg(QString::fromLatin1(c[0]), QString::fromLatin1(c[1]), QString::fromLatin1(c[2]));
}
