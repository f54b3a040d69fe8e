-- Judicial secrecy on every row that holds something of a case. The case,
-- its parties and what hangs from them, its intermediate petitions, costs and
-- documents were already kept by their rows; here the rest of a case's rows
-- follow the same rule: its hearings, movements, judgments, conclusions,
-- writs, distributions, status history, witnesses and jurors, and the
-- registers' rows that only such a link ties to a case.
--
-- A row keyed by a case is there for a session when the case's row is: the
-- policy looks the case up in tblProcesso, whose own policy decides (the
-- primary key (intProcessoId, intMunicipioComarcaId) serves the look-up). A
-- row that hangs from another row of a case is there when that row is. So
-- the rule stays in one place, and every reader of such a table must be able
-- to read the table its policy looks in; the owner of the tables, and so
-- every SECURITY DEFINER procedure, still reads every row.

-- ---------------------------------------------------------------- rows keyed by a case

-- Hearings, precatory letters, distributions and their draws, inquiries,
-- writs, movements (the CNJ ones and the costs' ones), the case's weapons,
-- subjects, debt certificates, file locations, seized objects, values,
-- origins, current pointers, status history, witnesses, sending protocols,
-- conclusions and judgments.
do $$
declare
    v_tabela text;
begin
    foreach v_tabela in array array[
        'tblaudiencia', 'tblcartaprecatoria', 'tbldistribuicao', 'tblsorteiodistribuicao',
        'tblinquerito', 'tblmandado', 'tblmovimento', 'tblmovimentacao', 'tblprocessoarma',
        'tblprocessoassunto', 'tblprocessocda', 'tblprocessolocalizacao', 'tblprocessoobjeto',
        'tblprocessovalor', 'tblprocessoorigem', 'tblprocessoreferencia',
        'tblprocessostatushistorico', 'tblprocessotestemunha', 'tblprotocoloprocesso',
        'tblprotocoloprocessoconcluso', 'tblsentenca']
    loop
        execute format('alter table %I enable row level security', v_tabela);
        execute format('create policy polSegredoJustica on %1$I'
                       ' using (exists (select from tblProcesso p'
                       ' where p.intProcessoId = %1$I.intProcessoId'
                       ' and p.intMunicipioComarcaId = %1$I.intMunicipioComarcaId))'
                       ' with check (true)', v_tabela);
    end loop;
end
$$;

-- The divorce data a judgment records: kept before the case is tied to it,
-- when it is nobody's secret yet.
alter table tblDivorcioIBGE enable row level security;
create policy polSegredoJustica on tblDivorcioIBGE
    using (intProcessoId is null
           or exists (select from tblProcesso p
                       where p.intProcessoId = tblDivorcioIBGE.intProcessoId
                         and p.intMunicipioComarcaId = tblDivorcioIBGE.intMunicipioComarcaId))
    with check (true);

-- A juror in a case: there when the case is and, when the link itself is
-- secret, when the session may see that case's secrets, as a party's link.
alter table tblProcessoJurado enable row level security;
create policy polSegredoJustica on tblProcessoJurado
    using (exists (select from tblProcesso p
                    where p.intProcessoId = tblProcessoJurado.intProcessoId
                      and p.intMunicipioComarcaId = tblProcessoJurado.intMunicipioComarcaId)
           and (bolSegredoJustica <> 'S'
                or fnPodeVerSegredoProcesso((select fnEscopoSegredoSessao()), intProcessoId,
                                            intMunicipioComarcaId)))
    with check (true);

-- An item of a user's open sending batch is a case or an intermediate
-- petition (intTipoItem 2), whose ids are numbered apart.
alter table tblProtocolo enable row level security;
create policy polSegredoJustica on tblProtocolo
    using (case when intTipoItem = 2
                then exists (select from tblPeticaoIntermediaria pi
                              where pi.intPeticaoIntermediariaId = tblProtocolo.IntProcessoId
                                and pi.intMunicipioComarcaId = tblProtocolo.intMunicipioComarcaId)
                else exists (select from tblProcesso p
                              where p.intProcessoId = tblProtocolo.IntProcessoId
                                and p.intMunicipioComarcaId = tblProtocolo.intMunicipioComarcaId)
           end)
    with check (true);

-- A connection or an appending ties two cases: it says something of each, so
-- it is there when both are.
alter table tblConexao enable row level security;
create policy polSegredoJustica on tblConexao
    using (exists (select from tblProcesso p
                    where p.intProcessoId = tblConexao.intProcessoPrincipalId
                      and p.intMunicipioComarcaId = tblConexao.intMunicipioComarcaId)
           and exists (select from tblProcesso p
                        where p.intProcessoId = tblConexao.intProcessoConectadoId
                          and p.intMunicipioComarcaId = tblConexao.intMunicipioComarcaId))
    with check (true);

alter table tblProcessoApenso enable row level security;
create policy polSegredoJustica on tblProcessoApenso
    using (exists (select from tblProcesso p
                    where p.intProcessoId = tblProcessoApenso.intProcessoPrincipalId
                      and p.intMunicipioComarcaId = tblProcessoApenso.intMunicipioComarcaId)
           and exists (select from tblProcesso p
                        where p.intProcessoId = tblProcessoApenso.intProcessoApensadoId
                          and p.intMunicipioComarcaId = tblProcessoApenso.intMunicipioComarcaId))
    with check (true);

-- The class history read the case's secrecy flag through tblProcesso, where
-- a secret case the session may not see has no row at all, and so showed that
-- case's history to everyone: it follows the case's row like the rest.
alter policy polSegredoJustica on tblProcessoClasseCNJHistorico
    using (exists (select from tblProcesso p
                    where p.intProcessoId = tblProcessoClasseCNJHistorico.intProcessoId
                      and p.intMunicipioComarcaId = tblProcessoClasseCNJHistorico.intMunicipioComarcaId));

-- ---------------------------------------------------------------- rows hanging from a case's row

-- Each is there when the row it hangs from is: (table, parent, key column of
-- the child, key column of the parent), both keyed with the district, except
-- a judgment's articles, whose judgment is keyed alone.
do $$
declare
    v_linha text[];
begin
    foreach v_linha slice 1 in array array[
        ['tblcustasdiscriminacao', 'tblcustas', 'intcustasid', 'intcustasid'],
        ['tblmandadooficialjustica', 'tblmandado', 'intmandadoid', 'intmandadoid'],
        ['tblmandadoprisao', 'tblmandado', 'intmandadoid', 'intmandadoid'],
        ['tblmovimentoprocessoparte', 'tblmovimento', 'intmovimentoid', 'intmovimentoid'],
        ['tblpublicacao', 'tblmovimento', 'intmovimentocnjid', 'intmovimentoid'],
        ['tblpeticaointermediarianumeroantigo', 'tblpeticaointermediaria',
         'intpeticaointermediariaid', 'intpeticaointermediariaid'],
        ['tblprotocolopeticaointermediaria', 'tblpeticaointermediaria',
         'intpeticaointermediariaid', 'intpeticaointermediariaid']]
    loop
        execute format('alter table %I enable row level security', v_linha[1]);
        execute format('create policy polSegredoJustica on %1$I'
                       ' using (exists (select from %2$I x'
                       ' where x.%4$I = %1$I.%3$I'
                       ' and x.intMunicipioComarcaId = %1$I.intMunicipioComarcaId))'
                       ' with check (true)', v_linha[1], v_linha[2], v_linha[3], v_linha[4]);
    end loop;
end
$$;

alter table tblSentencaArtigo enable row level security;
create policy polSegredoJustica on tblSentencaArtigo
    using (exists (select from tblSentenca s where s.intSentencaId = tblSentencaArtigo.intSentencaId))
    with check (true);

-- ---------------------------------------------------------------- the witness and juror registers

-- A witness or a juror is registered once and linked to cases. The register's
-- row says who the person is (the mother's name, the documents), so it is
-- hidden where every case it is linked to is hidden, or every link (a juror's
-- link may be secret by itself); one linked to no case yet is nobody's
-- secret. The registers are read by profiles that do not read the links (the
-- amendment of the distribution and of the precatory letters' office finds a
-- witness by name), so the links are looked up through two views of the
-- owner, with the same rule the case's and the link's policies apply: the
-- people with a link the session may see, and the people with any link at
-- all. They list ids only, and each is read whole once per statement when a
-- register is scanned, so a search by name over the whole register costs two
-- hashed look-ups a row. The links, not the register, decide: a person just
-- inserted (and read back by the insert itself) has none yet.

create view viewTestemunhaVinculoVisivel as
    select pt.intTestemunhaId
      from tblProcessoTestemunha pt
      join tblProcesso p
        on p.intProcessoId = pt.intProcessoId and p.intMunicipioComarcaId = pt.intMunicipioComarcaId
     where p.bolSegredoJustica <> 'S'
        or fnPodeVerSegredoProcesso((select fnEscopoSegredoSessao()), p.intProcessoId, p.intMunicipioComarcaId);

create view viewTestemunhaComVinculo as
    select pt.intTestemunhaId from tblProcessoTestemunha pt;

create view viewJuradoVinculoVisivel as
    select pj.intJuradoId
      from tblProcessoJurado pj
      join tblProcesso p
        on p.intProcessoId = pj.intProcessoId and p.intMunicipioComarcaId = pj.intMunicipioComarcaId
     where (p.bolSegredoJustica <> 'S' and pj.bolSegredoJustica <> 'S')
        or fnPodeVerSegredoProcesso((select fnEscopoSegredoSessao()), p.intProcessoId, p.intMunicipioComarcaId);

create view viewJuradoComVinculo as
    select pj.intJuradoId from tblProcessoJurado pj;

alter table tblTestemunha enable row level security;
create policy polSegredoJustica on tblTestemunha
    using (exists (select from viewTestemunhaVinculoVisivel v where v.intTestemunhaId = tblTestemunha.intTestemunhaId)
           or not exists (select from viewTestemunhaComVinculo c where c.intTestemunhaId = tblTestemunha.intTestemunhaId))
    with check (true);

alter table tblJurado enable row level security;
create policy polSegredoJustica on tblJurado
    using (exists (select from viewJuradoVinculoVisivel v where v.intJuradoId = tblJurado.intJuradoId)
           or not exists (select from viewJuradoComVinculo c where c.intJuradoId = tblJurado.intJuradoId))
    with check (true);

-- Their documents are there when the register's row is.
alter table tblTestemunhaDocumento enable row level security;
create policy polSegredoJustica on tblTestemunhaDocumento
    using (exists (select from tblTestemunha t where t.intTestemunhaId = tblTestemunhaDocumento.intTestemunhaId))
    with check (true);

alter table tblJuradoDocumento enable row level security;
create policy polSegredoJustica on tblJuradoDocumento
    using (exists (select from tblJurado j where j.intJuradoId = tblJuradoDocumento.intJuradoId))
    with check (true);

-- ---------------------------------------------------------------- answers about one case

-- Whether a case is with the judge and whether it has costs to pay: asked by
-- the archive and write-off screens of a case they hold, and by the archive
-- and write-off procedures themselves. They read with the rights of whoever
-- asks, so the policies answer "no" of a secret case the session may not
-- see, while the procedures, run by the owner, still see it whole.
alter function fnProcessoConclusoJuiz(integer, integer) security invoker;
alter function fnProcessoCustasPendentes(integer, integer) security invoker;

-- The divorces report of a court lists cases with their parties' data: it
-- reads through the policies as well, so a secret case the session may not
-- see is not on it.
alter function sp_DivorcioIBGE(text, text, integer, integer) security invoker;

-- ---------------------------------------------------------------- rights

-- Whoever reads a register runs its policy, and so reads these views; as
-- with the rule's functions, every profile may, and they show nothing the
-- register does not.
grant select on viewTestemunhaVinculoVisivel, viewTestemunhaComVinculo,
    viewJuradoVinculoVisivel, viewJuradoComVinculo to rollumorapg;
