// Judicial secrecy on every table that holds something of a case. The
// catalogue shows no such table without its row policy, no view that reads
// one past its policy, no profile that reads a table without the rights its
// policy needs, and no read-only function of the owner that answers about
// cases past the rule. A secret case of another registry office, with a row
// in each of those tables, gives nothing to a plain SELECT of any profile
// that may not see its secrets, nor to the answers about one case.

#include <gtest/gtest.h>

#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "platform/db/Query.h"
#include "support/BancoTeste.h"
#include "support/PapeisTeste.h"

namespace {

// Tables that carry a case key and still hold nothing of the case, each with
// its reason. Nothing else may go without the policy.
const char* const kSemSegredo[] = {
    // The last order number handed out to a case's witnesses or jurors: a
    // counter that only the numbering function reads and writes.
    "tblprocessonumeracaovinculo",
};

// Read-only functions of the owner that a profile may call and that read
// tables under the policy: each applies the rule itself. The case searches
// list a secret case masked; the rule's own functions answer yes or no.
const char* const kDonoAplicaARegra[] = {
    "fnalcancemandadosegredo",
    "fnescoposegredo",
    "fnescoposegredoprocesso",
    "fnlistarescolhaprocesso",
    "fnpodeversegredoprocesso",
    "fnpodeverprocessovec",
    // the active cases of one sector and of one registry office
    "fnprocessosativosnocartorio",
    "fnprocessosativosnosetor",
    "fnquantidadeativosnosetor",
    "sp_escolherprocesso_numerounico_1",
    "sp_escolherprocesso_numeroantigo_1",
    "sp_escolherprocesso_parte_1",
    "sp_escolherprocesso_advogado_1",
    "sp_escolherprocesso_outros_1",
    // the stored generator reports' rule itself: what the session may do with one
    // report (a level), read from the report and its shares, never a case
    "fngeradordireito",
    "fngeradordireitorelatorio",
};

// Functions that read case tables past the policy and answer only counts,
// never a row of a case: what a judge's court link covers before it changes
// or goes (a secret case's activity counts as any other).
const char* const kDonoSoConta[] = {
    "fnatividadesjuizvara",
    "fnvinculosjuiz",
    "fnvinculosoficial",
};

QStringList Nomes(Conexao& conexao, const QString& sql) {
    Query q(conexao, sql);
    q.Open();
    QStringList nomes;
    for (q.First(); !q.Eof(); q.Next()) nomes << q.Fields(0).AsString();
    return nomes;
}

// Views that read tables under the policy with their owner's rights: the
// registers' policies look the links up through them, for profiles that do
// not read the links. Each applies the rule and lists only ids of register
// rows that the register shows the session anyway. The writ recipients' view
// lists the recipients of the writs the session sees, names and addresses
// masked where the writ's secrecy rule says so.
const char* const kVisoesDaRegra[] = {
    "viewmandadodestinatario",  "viewtestemunhavinculovisivel", "viewtestemunhacomvinculo",
    "viewjuradovinculovisivel", "viewjuradocomvinculo",
};

// The tables keyed by a case: a case column, a foreign key to the case, or a
// foreign key to a row of such a table.
const QString kSqlTabelasDeProcesso = QStringLiteral(
    "with recursive chave(oid) as (\n"
    "    select c.oid from pg_class c\n"
    "     where c.relnamespace = 'public'::regnamespace and c.relkind in ('r', 'p')\n"
    "       and (exists (select from pg_attribute a\n"
    "                     where a.attrelid = c.oid and a.attnum > 0 and not a.attisdropped\n"
    "                       and a.attname in ('intprocessoid', 'intprocessoprincipalid',\n"
    "                                         'intprocessoconectadoid', "
    "'intprocessoapensadoid'))\n"
    "            or exists (select from pg_constraint f\n"
    "                        where f.conrelid = c.oid and f.contype = 'f'\n"
    "                          and f.confrelid = 'tblprocesso'::regclass))\n"
    "    union\n"
    "    select f.conrelid from pg_constraint f join chave k on k.oid = f.confrelid\n"
    "     where f.contype = 'f')\n"
    "select c.relname::text from chave k join pg_class c on c.oid = k.oid\n"
    " where not (c.relrowsecurity\n"
    "            and exists (select from pg_policy p\n"
    "                         where p.polrelid = c.oid and p.polpermissive\n"
    "                           and p.polcmd in ('*', 'r')))\n"
    " order by 1");

// The views that read a table under the policy with their owner's rights.
const QString kSqlVisoesDoDono = QStringLiteral(
    "select distinct v.relname::text\n"
    "  from pg_class v\n"
    "  join pg_rewrite r on r.ev_class = v.oid\n"
    "  join pg_depend d on d.classid = 'pg_rewrite'::regclass and d.objid = r.oid\n"
    "                  and d.refclassid = 'pg_class'::regclass and d.refobjid <> v.oid\n"
    "  join pg_class t on t.oid = d.refobjid and t.relrowsecurity\n"
    " where v.relkind in ('v', 'm') and v.relnamespace = 'public'::regnamespace\n"
    "   and coalesce((select lower(o.option_value) in ('true', 'on', '1', 'yes')\n"
    "                   from pg_options_to_table(v.reloptions) o\n"
    "                  where o.option_name = 'security_invoker'), false) is false\n"
    " order by 1");

// Each profile that reads a table under the policy and lacks a right that the
// policy's expression needs (a table it looks in, a function it calls): the
// policy runs with the reader's rights, so that reader's statement would fail.
const QString kSqlDireitosDaPolitica = QStringLiteral(
    "select distinct r.rolname || ' lê ' || t.relname || ' sem poder ler ' || "
    "d.refobjid::regclass::text\n"
    "  from pg_policy p\n"
    "  join pg_class t on t.oid = p.polrelid\n"
    "  join pg_depend d on d.classid = 'pg_policy'::regclass and d.objid = p.oid\n"
    "                  and d.refclassid = 'pg_class'::regclass and d.refobjid <> t.oid\n"
    "  join pg_class dep on dep.oid = d.refobjid and dep.relkind in ('r', 'p', 'v', 'm')\n"
    "  join pg_roles r on r.rolname like 'perfil\\_%'\n"
    " where has_table_privilege(r.oid, t.oid, 'SELECT')\n"
    "   and not has_table_privilege(r.oid, d.refobjid, 'SELECT')\n"
    "union\n"
    "select distinct r.rolname || ' lê ' || t.relname || ' sem poder rodar ' || "
    "d.refobjid::regprocedure::text\n"
    "  from pg_policy p\n"
    "  join pg_class t on t.oid = p.polrelid\n"
    "  join pg_depend d on d.classid = 'pg_policy'::regclass and d.objid = p.oid\n"
    "                  and d.refclassid = 'pg_proc'::regclass\n"
    "  join pg_roles r on r.rolname like 'perfil\\_%'\n"
    " where has_table_privilege(r.oid, t.oid, 'SELECT')\n"
    "   and not has_function_privilege(r.oid, d.refobjid, 'EXECUTE')\n"
    " order by 1");

// The owner's read-only functions that some profile may call and whose text
// names a table under the policy.
const QString kSqlFuncoesDoDono = QStringLiteral(
    "select distinct f.proname::text\n"
    "  from pg_proc f\n"
    " where f.pronamespace = 'public'::regnamespace and f.prosecdef\n"
    "   and f.provolatile in ('s', 'i')\n"
    "   and exists (select from pg_roles r\n"
    "                where r.rolname like 'perfil\\_%'\n"
    "                  and has_function_privilege(r.oid, f.oid, 'EXECUTE'))\n"
    "   and exists (select from pg_class t\n"
    "                where t.relnamespace = 'public'::regnamespace and t.relrowsecurity\n"
    "                  and f.prosrc ~* ('\\m' || t.relname || '\\M'))\n"
    " order by 1");

class SigiloTabelas : public BancoTeste {};

TEST_F(SigiloTabelas, CatalogoNaoDeixaDadoDeProcessoForaDaPolitica) {
    const QStringList semPolitica = Nomes(Admin(), kSqlTabelasDeProcesso);
    QSet<QString> excecoes;
    for (const char* tabela : kSemSegredo) excecoes.insert(QString::fromLatin1(tabela));
    for (const QString& tabela : semPolitica)
        EXPECT_TRUE(excecoes.contains(tabela))
            << tabela.toStdString() << " guarda dados de processo e não tem a política de segredo";
    // An exception that gained the policy, or no longer exists, leaves the list.
    for (const QString& tabela : excecoes)
        EXPECT_TRUE(semPolitica.contains(tabela))
            << tabela.toStdString() << " não é mais exceção: tire-a da lista";

    QSet<QString> daRegra;
    for (const char* visao : kVisoesDaRegra) daRegra.insert(QString::fromLatin1(visao));
    for (const QString& visao : Nomes(Admin(), kSqlVisoesDoDono))
        EXPECT_TRUE(daRegra.contains(visao))
            << visao.toStdString() << " lê tabelas sob a política com os direitos do dono";

    for (const QString& falta : Nomes(Admin(), kSqlDireitosDaPolitica))
        ADD_FAILURE() << falta.toStdString();

    QSet<QString> aplicam;
    for (const char* funcao : kDonoAplicaARegra) aplicam.insert(QString::fromLatin1(funcao));
    for (const char* funcao : kDonoSoConta) aplicam.insert(QString::fromLatin1(funcao));
    for (const QString& funcao : Nomes(Admin(), kSqlFuncoesDoDono))
        EXPECT_TRUE(aplicam.contains(funcao))
            << funcao.toStdString()
            << " lê processos como dono, passando por cima da política, para quem a chama";
}

// ---------------------------------------------------------------- a secret case of another office

// Case 202 is secret, distributed to registry office 2 (sector 3); the test
// users of the office roles work in office 1. Case 201 is open, of office 2.
// Every row below belongs to case 202, or only to it: the witness 920201 and
// the juror 920201 are linked to it alone, the juror 920202 to the open case
// under a secret link; the witness 920202 is also a witness of the open case,
// and the witness and the juror 920203 are of none.
const char* const kSqlPreparo = R"sql(
insert into tblAudiencia (intAudienciaId, intMunicipioComarcaId, intProcessoId, dtaDesignada,
                          intTipoAudienciaId, strLocal, strObservacao)
    values (920201, 2101, 202, '2024-04-10 14:00', 100, 'Sala reservada', 'Depoimento especial');
insert into tblCartaPrecatoria (intCartaPrecatoriaId, intProcessoId, intMunicipioComarcaId, strNumero)
    values (920201, 202, 2101, 'CP 1/2024');
insert into tblSorteioDistribuicao (intMunicipioComarcaId, intCompetenciaId, intProcessoId,
                                    intDistribuicaoId, dtaSorteio, jsnCandidatas, jsnEmpatadas,
                                    jsnCartorios, intValorAleatorio, intVaraId, intCartorioId)
    values (2101, 2, 202, 1202, '2024-02-14', '[]', '[]', '[]', 7, 2, 2);
insert into tblInquerito (intInqueritoId, intProcessoId, intMunicipioComarcaId, strNumero)
    values (920201, 202, 2101, 'IP 77/2024');
insert into tblMovimento (intMovimentoId, intMunicipioComarcaId, intProcessoId, dtaMovimento,
                          intTipoMovimentoCNJId, strMovimento)
    values (920201, 2101, 202, '2024-03-01', 1, 'Laudo pericial da vítima juntado');
insert into tblMovimentoProcessoParte (intMovimentoId, intMunicipioComarcaId, intProcessoParteId)
    values (920201, 2101, 15);
insert into tblPublicacao (intMunicipioComarcaId, intMovimentoCNJId, strNome)
    values (2101, 920201, 'VÍTIMA');
insert into tblMovimentacao (intMovimentacaoId, intMunicipioComarcaId, intProcessoId,
                             dtaMovimentacao, intTipoMovimentacaoId, strMovimentacao)
    values (920201, 2101, 202, '2024-03-01', 1, 'Carga ao perito');
insert into tblMandado (intMandadoId, intMunicipioComarcaId, intProcessoId) values (920201, 2101, 202);
insert into tblMandadoOficialJustica (intMandadoId, intMunicipioComarcaId, intOficialJusticaId)
    values (920201, 2101, 1);
insert into tblMandadoPrisao (intMandadoId, intMunicipioComarcaId, intTipoSituacaoMandadoPrisaoId)
    values (920201, 2101, 1);
insert into tblProcessoArma (intMunicipioComarcaId, intProcessoId, strArma) values (2101, 202, 'Faca');
insert into tblProcessoAssunto (intProcessoId, intMunicipioComarcaId, intAssuntoId, intOrdem)
    values (202, 2101, 14, 90);
insert into tblProcessoCda (intMunicipioComarcaId, intProcessoId, strCda) values (2101, 202, 'CDA-202');
insert into tblProcessoLocalizacao (intProcessoId, intMunicipioComarcaId, strLocalizacao)
    values (202, 2101, 'Cofre');
insert into tblProcessoObjeto (intMunicipioComarcaId, intProcessoId, strObjeto)
    values (2101, 202, 'Celular da vítima');
insert into tblProcessoValor (intMunicipioComarcaId, intProcessoId, strValor)
    values (2101, 202, 'R$ 100,00');
insert into tblProcessoOrigem (intProcessoId, intMunicipioComarcaId) values (202, 2101);
insert into tblTestemunha (intTestemunhaId, strTestemunha, strMae) values
    (920201, 'TESTEMUNHA SÓ DO SIGILOSO', 'MÃE DA TESTEMUNHA'),
    (920202, 'TESTEMUNHA TAMBÉM DO ABERTO', 'MÃE DA OUTRA'),
    (920203, 'TESTEMUNHA SEM PROCESSO', 'MÃE DA AVULSA');
insert into tblTestemunhaDocumento (intTestemunhaId, intTipoDocumentoId, strNumeroDocumento)
    values (920201, 1, '111'), (920202, 1, '222'), (920203, 1, '333');
insert into tblProcessoTestemunha (intProcessoId, intTestemunhaId, intNumeroSequenciaTestemunha,
                                   intTipoArrolamentoId, intMunicipioComarcaId)
    values (202, 920201, 1, 1, 2101), (202, 920202, 2, 1, 2101), (201, 920202, 1, 1, 2101);
insert into tblJurado (intJuradoId, strJurado, strMae, bolSexo, intMunicipioComarcaId) values
    (920201, 'JURADO SÓ DO SIGILOSO', 'MÃE DO JURADO', 'M', 2101),
    (920202, 'JURADO DE VÍNCULO SIGILOSO', 'MÃE DO OUTRO', 'F', 2101),
    (920203, 'JURADO SEM PROCESSO', 'MÃE DO AVULSO', 'M', 2101);
insert into tblJuradoDocumento (intJuradoId, intTipoDocumentoId, strNumeroDocumento)
    values (920201, 1, '444'), (920202, 1, '555');
insert into tblProcessoJurado (intProcessoId, intJuradoId, intNumeroSequenciaJurado,
                               bolSegredoJustica, intMunicipioComarcaId)
    values (202, 920201, 1, 'N', 2101), (201, 920202, 1, 'S', 2101);
insert into tblProtocoloProcesso (intProcessoId, intMunicipioComarcaId, intSetorOrigemId,
                                  intSetorDestinoId, intUsuarioId, dtaEnvio)
    values (202, 2101, 3, 4, 3, '2024-03-02');
insert into tblProtocoloProcessoConcluso (intProcessoId, intMunicipioComarcaId,
                                          intConclusoMovimentoId, dtaConcluso)
    values (202, 2101, 920201, '2024-03-02');
insert into tblSentenca (intSentencaId, intMunicipioComarcaId, intProcessoId, dtaProlatacao,
                         strDescritiva)
    values (920201, 2101, 202, '2024-03-05', 'Condeno o réu pelo crime contra a vítima');
insert into tblSentencaArtigo (intSentencaId, intArtigoId) values (920201, 1);
insert into tblDivorcioIBGE (dtaCasamento, intTipoRegimeBensId, intTipoGuardaId, intProcessoId,
                             intMunicipioComarcaId)
    values ('2010-05-05', 1, 1, 202, 2101);
insert into tblConexao (intMunicipioComarcaId, intProcessoPrincipalId, intProcessoConectadoId)
    values (2101, 201, 202);
insert into tblProcessoApenso (intMunicipioComarcaId, intProcessoPrincipalId, intProcessoApensadoId)
    values (2101, 202, 201);
insert into tblPeticaoIntermediaria (intPeticaoIntermediariaId, intMunicipioComarcaId, intProcessoId,
                                     dtaPeticaIntermediaria, strParteNaoVinculada)
    values (920201, 2101, 202, '2024-03-01', 'MÃE DA VÍTIMA');
insert into tblPeticaoIntermediariaNumeroAntigo (intPeticaoIntermediariaId, intMunicipioComarcaId,
                                                 intPeticaoIntermediariaAntigoId)
    values (920201, 2101, 1);
insert into tblProtocoloPeticaoIntermediaria (intPeticaoIntermediariaId, intMunicipioComarcaId,
                                              intSetorOrigemId, intSetorDestinoId)
    values (920201, 2101, 205, 3);
insert into tblProtocolo (intMunicipioComarcaId, IntProcessoId, IntSetorId, IntUsuarioId,
                          bolProtocolo, intTipoItem)
    values (2101, 202, 3, 3, 1, 1), (2101, 920201, 205, 2, 1, 2);
insert into tblBoleto (intBoletoId, intNumeroBoleto, intMunicipioComarcaId, intBoletoStatusId)
    values (920201, 920201, 2101, 1);
insert into tblCustas (intCustasId, intMunicipioComarcaId, intProcessoId, dtaCustas, strPagante,
                       intBoletoId)
    values (920201, 2101, 202, '2024-03-01', 'JOÃO BATISTA FERREIRA', 920201);
insert into tblCustasDiscriminacao (intCustasId, intMunicipioComarcaId, intTipoCustasId,
                                    monCustasDiscriminacao)
    values (920201, 2101, 1, 10);
insert into tblProcessoDocumento (intProcessoId, intMunicipioComarcaId, strTitulo, txtDocumento)
    values (202, 2101, 'Termo de depoimento', '<p>JOÃO BATISTA FERREIRA</p>');
insert into tblProcessoClasseCNJHistorico (intProcessoId, intMunicipioComarcaId, strMotivo,
                                           intUsuarioId)
    values (202, 2101, 'Reclassificação', 2);
insert into tblProcessoParteHistorico (intProcessoParteId, dtaEvento, intTipoEventoId)
    values (15, '2024-03-01', 1);
insert into tblProcessoParteArtigo (intProcessoParteId, intArtigoId) values (17, 1);
insert into tblCMJSolicitacao (intSolicitacaoId, bolOrigemSolicitacao, intProcessoId,
                               intMunicipioComarcaId, strDescricaoSolicitacaoCurta,
                               strDescricaoSolicitacao)
    values (95520, 'P', 202, 2101, 'Escuta da vítima', 'Escuta especializada da vítima');
insert into tblCMJDiligencia (intDiligenciaId, intSolicitacaoId, intMunicipioComarcaId,
                              strDescricaoDiligencia)
    values (95520, 95520, 2101, 'Visita à vítima');
insert into tblCMJDiligenciaDestino (intDiligenciaDestinoId, intDiligenciaId, strDestino,
                                     dtaDiligencia)
    values (95520, 95520, 'Casa da vítima', '2024-03-03 10:00');
insert into tblCMJDiligenciaDestinoComissario (intDiligenciaDestinoId, intComissarioJusticaId)
    values (95520, 1);
insert into tblCMJSolicitacaoConsolidada (intSolicitacaoId, dtaConsolidacao, strObservacaoJuiz,
                                          bolAprovado, intJuizId)
    values (95520, '2024-03-04', 'Escuta feita', 'S', 1);
insert into tblAvisoRecebimento (intProcessoId, intMunicipioComarcaId, strNumeroAR, dtaEnvio,
                                 strObjeto, intTipoSituacaoARId)
    values (202, 2101, 'JO955200BR', '2024-03-01', 'Intimação da vítima', 1);
)sql";

// What a plain SELECT reads of the secret case, table by table.
struct Leitura {
    const char* tabela;
    const char* sql;
};

const Leitura kLeituras[] = {
    {"tblProcesso", "select count(*) from tblProcesso where intProcessoId = 202"},
    {"tblProcessoParte", "select count(*) from tblProcessoParte where intProcessoId = 202"},
    {"tblProcessoParteAdvogado",
     "select count(*) from tblProcessoParteAdvogado where intProcessoParteId in (15, 16, 17)"},
    {"tblProcessoParteHistorico",
     "select count(*) from tblProcessoParteHistorico where intProcessoParteId in (15, 16, 17)"},
    {"tblProcessoParteArtigo",
     "select count(*) from tblProcessoParteArtigo where intProcessoParteId in (15, 16, 17)"},
    {"tblAudiencia",
     "select count(strLocal) + count(strObservacao) from tblAudiencia where intProcessoId = 202"},
    {"tblCartaPrecatoria", "select count(*) from tblCartaPrecatoria where intProcessoId = 202"},
    {"tblDistribuicao", "select count(*) from tblDistribuicao where intProcessoId = 202"},
    {"tblSorteioDistribuicao",
     "select count(*) from tblSorteioDistribuicao where intProcessoId = 202"},
    {"tblInquerito", "select count(*) from tblInquerito where intProcessoId = 202"},
    {"tblMovimento", "select count(strMovimento) from tblMovimento where intProcessoId = 202"},
    {"tblMovimentoProcessoParte",
     "select count(*) from tblMovimentoProcessoParte where intMovimentoId = 920201"},
    {"tblPublicacao", "select count(strNome) from tblPublicacao where intMovimentoCNJId = 920201"},
    {"tblMovimentacao", "select count(*) from tblMovimentacao where intProcessoId = 202"},
    {"tblMandado", "select count(*) from tblMandado where intProcessoId = 202"},
    {"tblMandadoOficialJustica",
     "select count(*) from tblMandadoOficialJustica where intMandadoId = 920201"},
    {"tblMandadoPrisao", "select count(*) from tblMandadoPrisao where intMandadoId = 920201"},
    {"tblProcessoArma", "select count(*) from tblProcessoArma where intProcessoId = 202"},
    {"tblProcessoAssunto", "select count(*) from tblProcessoAssunto where intProcessoId = 202"},
    {"tblProcessoCda", "select count(*) from tblProcessoCda where intProcessoId = 202"},
    {"tblProcessoLocalizacao",
     "select count(*) from tblProcessoLocalizacao where intProcessoId = 202"},
    {"tblProcessoObjeto", "select count(*) from tblProcessoObjeto where intProcessoId = 202"},
    {"tblProcessoValor", "select count(*) from tblProcessoValor where intProcessoId = 202"},
    {"tblProcessoOrigem", "select count(*) from tblProcessoOrigem where intProcessoId = 202"},
    {"tblProcessoReferencia",
     "select count(*) from tblProcessoReferencia where intProcessoId = 202"},
    {"tblProcessoStatusHistorico",
     "select count(*) from tblProcessoStatusHistorico where intProcessoId = 202"},
    {"tblProcessoTestemunha",
     "select count(*) from tblProcessoTestemunha where intProcessoId = 202"},
    {"tblTestemunha", "select count(strMae) from tblTestemunha where intTestemunhaId = 920201"},
    {"tblTestemunhaDocumento",
     "select count(*) from tblTestemunhaDocumento where intTestemunhaId = 920201"},
    {"tblProcessoJurado",
     "select count(*) from tblProcessoJurado where intJuradoId in (920201, 920202)"},
    {"tblJurado", "select count(strMae) from tblJurado where intJuradoId in (920201, 920202)"},
    {"tblJuradoDocumento",
     "select count(*) from tblJuradoDocumento where intJuradoId in (920201, 920202)"},
    {"tblProtocoloProcesso", "select count(*) from tblProtocoloProcesso where intProcessoId = 202"},
    {"tblProtocoloProcessoConcluso",
     "select count(*) from tblProtocoloProcessoConcluso where intProcessoId = 202"},
    {"tblSentenca", "select count(strDescritiva) from tblSentenca where intProcessoId = 202"},
    {"tblSentencaArtigo", "select count(*) from tblSentencaArtigo where intSentencaId = 920201"},
    {"tblDivorcioIBGE", "select count(*) from tblDivorcioIBGE where intProcessoId = 202"},
    {"tblConexao",
     "select count(*) from tblConexao where 202 in (intProcessoPrincipalId, "
     "intProcessoConectadoId)"},
    {"tblProcessoApenso",
     "select count(*) from tblProcessoApenso where 202 in (intProcessoPrincipalId, "
     "intProcessoApensadoId)"},
    {"tblPeticaoIntermediaria",
     "select count(*) from tblPeticaoIntermediaria where intProcessoId = 202"},
    {"tblPeticaoIntermediariaNumeroAntigo",
     "select count(*) from tblPeticaoIntermediariaNumeroAntigo "
     "where intPeticaoIntermediariaId = 920201"},
    {"tblProtocoloPeticaoIntermediaria",
     "select count(*) from tblProtocoloPeticaoIntermediaria "
     "where intPeticaoIntermediariaId = 920201"},
    {"tblProtocolo",
     "select count(*) from tblProtocolo where (intTipoItem = 1 and IntProcessoId = 202) "
     "or (intTipoItem = 2 and IntProcessoId = 920201)"},
    {"tblCustas", "select count(strPagante) from tblCustas where intProcessoId = 202"},
    {"tblCustasDiscriminacao",
     "select count(*) from tblCustasDiscriminacao where intCustasId = 920201"},
    {"tblProcessoDocumento",
     "select count(txtDocumento) from tblProcessoDocumento where intProcessoId = 202"},
    {"tblProcessoClasseCNJHistorico",
     "select count(*) from tblProcessoClasseCNJHistorico where intProcessoId = 202"},
    {"tblCMJSolicitacao", "select count(*) from tblCMJSolicitacao where intProcessoId = 202"},
    {"tblCMJDiligencia",
     "select count(strDescricaoDiligencia) from tblCMJDiligencia where intDiligenciaId = 95520"},
    {"tblCMJDiligenciaDestino",
     "select count(strDestino) from tblCMJDiligenciaDestino where intDiligenciaDestinoId = 95520"},
    {"tblCMJDiligenciaDestinoComissario",
     "select count(*) from tblCMJDiligenciaDestinoComissario where intDiligenciaDestinoId = 95520"},
    {"tblCMJSolicitacaoConsolidada",
     "select count(strObservacaoJuiz) from tblCMJSolicitacaoConsolidada"
     " where intSolicitacaoId = 95520"},
    {"tblAvisoRecebimento",
     "select count(strObjeto) from tblAvisoRecebimento where intProcessoId = 202"},
    {"viewProcesso", "select count(*) from viewProcesso where intProcessoId = 202"},
    {"viewUltimoMovimento", "select count(*) from viewUltimoMovimento where intProcessoId = 202"},
    // The answers about one case: yes for the owner, no for who may not see it.
    {"fnProcessoConclusoJuiz", "select fnProcessoConclusoJuiz(2101, 202)::integer"},
    {"fnProcessoCustasPendentes", "select fnProcessoCustasPendentes(2101, 202)::integer"},
    {"fnProcessosAtivosNoSetor",
     "select count(*) from fnProcessosAtivosNoSetor(2101, null, 3) where intProcessoId = 202"},
    // The sector's count takes the secret case in exactly when its list does.
    {"fnQuantidadeAtivosNoSetor",
     "select (select sum(qtd) from fnQuantidadeAtivosNoSetor(2101, null, 3)) - (select count(*) "
     "from fnProcessosAtivosNoSetor(2101, null, 3) where intProcessoId <> 202)"},
    {"fnProcessosAtivosNoCartorio",
     "select count(*) from fnProcessosAtivosNoCartorio(2101, 2) where intProcessoId = 202"},
    {"sp_DivorcioIBGE",
     "select count(*) from sp_DivorcioIBGE('01/01/2024', '31/12/2024', null, 2101) "
     "where strProcesso = '0000202-53.2024.8.26.4102'"},
};

// What every reader still reads whole: the open case's rows, a witness of the
// open case too, and a witness of no case.
const char* const kAbertas[] = {
    "select count(*) from tblMovimento where intProcessoId = 201",
    "select count(*) from tblDistribuicao where intProcessoId = 201",
    "select count(*) from tblProcessoTestemunha where intProcessoId = 201",
    "select count(*) from tblTestemunha where intTestemunhaId in (920202, 920203)",
    "select count(*) from tblTestemunhaDocumento where intTestemunhaId in (920202, 920203)",
    "select count(*) from tblJurado where intJuradoId = 920203",
};

struct Sessao {
    QString nome;
    QString login;
    QString papel;
    QVariant cartorio;  // what the workstation claims
    QVariant setor;
    bool veSegredo;  // entitled to the secrets of office 2
};

class SigiloProcessoDeOutroCartorio : public BancoTeste {
  protected:
    std::unique_ptr<Conexao> Conectar(const Sessao& s) {
        auto conexao = std::make_unique<Conexao>();
        conexao->Open(ParametrosUsuario(s.login, QStringLiteral("lumora")));
        conexao->Executar(QStringLiteral("set role ") + conexao->CitarIdentificador(s.papel));
        Query escopo(*conexao, QStringLiteral("select fnDefinirEscopoSessao(:c, :s)"));
        escopo.ParamByName("c") = s.cartorio;
        escopo.ParamByName("s") = s.setor;
        escopo.Open();
        return conexao;
    }

    // The count, or nothing when the profile may not read the object at all.
    static std::optional<int> Contar(Conexao& conexao, const QString& sql) {
        try {
            Query q(conexao, sql);
            q.Open();
            return q.Fields(0).AsInteger();
        } catch (const ErroBanco& e) {
            if (e.sqlState() == QStringLiteral("42501")) return std::nullopt;
            throw;
        }
    }
};

TEST_F(SigiloProcessoDeOutroCartorio, NenhumSelectDeQuemNaoPodeVerMostraSuasLinhas) {
    ExecutarAdmin(QString::fromUtf8(kSqlPreparo));
    std::vector<int> doDono;
    for (const Leitura& l : kLeituras) {
        const int todas = *Contar(Admin(), QString::fromUtf8(l.sql));
        EXPECT_GT(todas, 0) << l.tabela << ": o preparo não tem o que esconder";
        doDono.push_back(todas);
    }
    std::vector<int> abertas;
    for (const char* sql : kAbertas) abertas.push_back(*Contar(Admin(), QString::fromUtf8(sql)));

    // The test user of every menu role, in the sector and office of its
    // menus, and the demonstration profiles. Only the accounting,
    // pre-distribution and external-distribution menus and the distribution
    // sector (205) see every secret case; the office of the case, office 2,
    // sees its own.
    const QSet<QString> irrestritos{QStringLiteral("rolContadoria"),
                                    QStringLiteral("rolPreDistribuicao"),
                                    QStringLiteral("rolDistribuicaoExterna")};
    std::vector<Sessao> sessoes;
    for (const QString& papel : PapeisDeMenu(Admin())) {
        const UsuarioPapel u = UsuarioDoPapel(Admin(), papel);
        sessoes.push_back({papel, u.login, u.papel, u.cartorioId, u.setorId,
                           irrestritos.contains(papel) || u.setorId == 205});
    }
    sessoes.push_back({QStringLiteral("escrivao do cartório 1"), QStringLiteral("escrivao"),
                       QStringLiteral("perfil_cartorio"), 1, 2, false});
    sessoes.push_back({QStringLiteral("escrivao do cartório 2"), QStringLiteral("escrivao"),
                       QStringLiteral("perfil_cartorio"), 2, 3, true});
    // The psychosocial menu sees the secret cases that lie in its sector: its
    // test user given a profile in sector 3, where case 202 lies.
    const UsuarioPapel psicossocial = UsuarioDoPapel(Admin(), QStringLiteral("rolPsicossocial"));
    ExecutarAdmin(QStringLiteral("insert into tblUsuarioPerfil (intUsuarioId, intMunicipioId, "
                                 "intPerfilId, intSetorId, bolAtivo) values (%1, 2101, %2, 3, 'S')")
                      .arg(psicossocial.usuarioId)
                      .arg(psicossocial.perfilId));
    sessoes.push_back({QStringLiteral("psicossocial no setor 3"), psicossocial.login,
                       psicossocial.papel, QVariant(), 3, true});
    sessoes.push_back({QStringLiteral("juiz"), QStringLiteral("juiz"),
                       QStringLiteral("perfil_magistrado"), -1, 4, false});
    sessoes.push_back({QStringLiteral("admin"), QStringLiteral("admin"),
                       QStringLiteral("perfil_administrador"), -1, 5, false});
    sessoes.push_back({QStringLiteral("distribuidor"), QStringLiteral("distribuidor"),
                       QStringLiteral("perfil_distribuicao"), -1, 205, true});

    // Each table must be read by some session that may not see the case, or
    // its policy went untried.
    std::vector<int> provadas(std::size(kLeituras), 0);
    const auto provar = [&](const Sessao& s) {
        SCOPED_TRACE(s.nome.toStdString());
        auto conexao = Conectar(s);
        for (size_t i = 0; i < std::size(kLeituras); ++i) {
            const std::optional<int> lidas = Contar(*conexao, QString::fromUtf8(kLeituras[i].sql));
            if (!lidas) continue;
            EXPECT_EQ(*lidas, s.veSegredo ? doDono[i] : 0) << kLeituras[i].tabela;
            if (!s.veSegredo) ++provadas[i];
        }
        for (size_t i = 0; i < std::size(kAbertas); ++i) {
            const std::optional<int> lidas = Contar(*conexao, QString::fromUtf8(kAbertas[i]));
            if (lidas) {
                EXPECT_EQ(*lidas, abertas[i]) << kAbertas[i];
            }
        }
    };
    for (const Sessao& s : sessoes) provar(s);

    // A table that no such profile reads today (the petitions' sending batch
    // is read by pre-distribution alone) is tried by a clerk of office 1 who
    // is given its read.
    const UsuarioPapel cartorio = UsuarioDoPapel(Admin(), QStringLiteral("rolCartorio"));
    bool concedeu = false;
    for (size_t i = 0; i < std::size(kLeituras); ++i) {
        const QString objeto = QString::fromLatin1(kLeituras[i].tabela);
        if (provadas[i] || !objeto.startsWith(u"tbl")) continue;
        ExecutarAdmin(QStringLiteral("grant select on %1 to %2")
                          .arg(objeto, Admin().CitarIdentificador(cartorio.papel)));
        concedeu = true;
    }
    if (concedeu)
        provar({QStringLiteral("cartório 1 com as leituras que faltavam"), cartorio.login,
                cartorio.papel, cartorio.cartorioId, cartorio.setorId, false});
    for (size_t i = 0; i < std::size(kLeituras); ++i)
        EXPECT_GT(provadas[i], 0) << kLeituras[i].tabela
                                  << ": nenhuma sessão que não pode ver o processo a leu";
}

// The rows keyed by a case carry a copy of the case's secrecy flag, so that
// the policy looks the case up only for a secret one. A stale 'N' would show
// a secret case's row to everyone: whatever way a row or its case is written,
// a clerk of office 1 must see case 202's rows only while it is open, and no
// row may keep 'N' unless its case is open.
TEST_F(SigiloProcessoDeOutroCartorio, CopiaDoSegredoNoRegistroNuncaAbreUmProcessoSigiloso) {
    ExecutarAdmin(QStringLiteral(
        "insert into tblMovimento (intMovimentoId, intMunicipioComarcaId, intProcessoId, "
        "dtaMovimento, intTipoMovimentoCNJId, strMovimento) values "
        "(920211, 2101, 201, '2024-03-01', 1, 'Do aberto'), "
        "(920212, 2101, 202, '2024-03-01', 1, 'Do sigiloso')"));
    const UsuarioPapel u = UsuarioDoPapel(Admin(), QStringLiteral("rolCartorio"));
    auto conexao =
        Conectar({QStringLiteral("cartório 1"), u.login, u.papel, u.cartorioId, u.setorId, false});
    const auto vistos = [&](int processo) {
        return *Contar(*conexao, QStringLiteral("select count(*) from tblMovimento where "
                                                "intProcessoId = %1 and intMovimentoId > 920200")
                                     .arg(processo));
    };
    // Every copied row whose copy says open while its case is not.
    const QString sqlCopiasErradas = QStringLiteral(
        "select coalesce(sum(n), 0)::integer from unnest(fnTabelasCopiaSegredo()) t, "
        "lateral (select (xpath('/row/n/text()', query_to_xml(format("
        "'select count(*) as n from %I x where x.bolSegredoProcesso = ''N'' and not exists "
        "(select from tblProcesso p where p.intProcessoId = x.intProcessoId and "
        "p.intMunicipioComarcaId = x.intMunicipioComarcaId and p.bolSegredoJustica = ''N'')', "
        "t), false, true, '')))[1]::text::integer as n) c");

    struct Caso {
        const char* oQue;
        const char* sql;
        int doAberto, doSigiloso;  // the clerk's rows of case 201 and of case 202 after it
    };
    const Caso casos[] = {
        {"antes de tudo", "select", 1, 0},
        {"uma linha que se diz aberta",
         "update tblMovimento set bolSegredoProcesso = 'N' where intMovimentoId = 920212", 1, 0},
        {"gravada em carga, sem os gatilhos comuns",
         "set session_replication_role = replica; insert into tblMovimento (intMovimentoId, "
         "intMunicipioComarcaId, intProcessoId, dtaMovimento, intTipoMovimentoCNJId, "
         "bolSegredoProcesso) values (920213, 2101, 202, '2024-03-02', 1, 'N'); "
         "reset session_replication_role",
         1, 0},
        {"o processo aberto passa a sigiloso",
         "update tblProcesso set bolSegredoJustica = 'S' where intProcessoId = 201", 0, 0},
        {"e volta a aberto",
         "update tblProcesso set bolSegredoJustica = 'N' where intProcessoId = 201", 1, 0},
        {"uma linha do aberto passa ao sigiloso",
         "update tblMovimento set intProcessoId = 202 where intMovimentoId = 920211", 0, 0},
        {"o sigiloso passa a aberto",
         "update tblProcesso set bolSegredoJustica = 'N' where intProcessoId = 202", 0, 3},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.oQue);
        ExecutarAdmin(QString::fromLatin1(c.sql));
        EXPECT_EQ(vistos(201), c.doAberto);
        EXPECT_EQ(vistos(202), c.doSigiloso);
        EXPECT_EQ(*Contar(Admin(), sqlCopiasErradas), 0);
    }
}

}  // namespace
