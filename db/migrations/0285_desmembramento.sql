-- Splitting a case: parties of one side leave the case, by a judge's order,
-- and become the parties of a new case distributed by dependency on it.

insert into tblTipoMovimentoCNJ (intTipoMovimentoCNJId, strTipoMovimentoCNJ, bolUltimoNivel) values
    (9570, 'Desmembramento de Autos', 'S')
on conflict do nothing;

-- Splits the parties whose links (intProcessoParteId) are listed in
-- strProcessoParteId, comma-separated, off the case. Under the case's lock
-- it checks the ids (integers only, links of this case, all of one side,
-- none excluded already, not every remaining party of that side) and the
-- judge, then distributes the new case by dependency (type 2: the court and
-- office of the original's current distribution, counted) with the
-- original's class, competence, subjects and secrecy. The chosen parties are
-- marked excluded in the original with the judge and the reason and linked
-- to the new case with their lawyers; the other side's parties are copied.
-- Each case gets a movement. One row: the new case's id, interro 0 on
-- success or a negative number with its message; nothing is written on a
-- refusal.
create or replace function sp_Desmembramento(
    intProcessoId integer, intMunicipioComarcaId integer, strProcessoParteId text,
    strJustificativaExclusao text, intJuizId integer, intUsuarioId integer)
    returns table (NovoProcessoID integer, interro integer, MSG text)
    language plpgsql security definer
    set search_path = public, pg_temp
    as $$
declare
    v_comarca constant integer := sp_Desmembramento.intMunicipioComarcaId;
    v_caso constant integer := sp_Desmembramento.intProcessoId;
    v_usuario constant integer := sp_Desmembramento.intUsuarioId;
    v_juiz constant integer := sp_Desmembramento.intJuizId;
    v_motivo constant text := btrim(coalesce(strJustificativaExclusao, ''));
    v_texto constant text := coalesce(strProcessoParteId, '');
    v_ids integer[];
    v_lados text[];
    v_original record;
    v_resultado tpResultadoDistribuicao;
    v_novo integer;
    v_numeroOriginal text;
    v_numeroNovo text;
    v_nomes text;
    v_parte record;
    v_vinculo integer;
    v_mensagem text;
    v_dica text;
begin
    perform fnVerificarUsuarioDistribuicao(v_usuario, v_comarca);
    if v_texto !~ '^[0-9]{1,9}(,[0-9]{1,9})*$' then
        return query select 0, -3, 'Partes inválidas: informe os números das partes separados por vírgula.'::text;
        return;
    end if;
    v_ids := string_to_array(v_texto, ',')::integer[];
    if cardinality(v_ids) <> (select count(distinct x) from unnest(v_ids) x) then
        return query select 0, -3, 'Partes inválidas: uma parte foi informada mais de uma vez.'::text;
        return;
    end if;
    if coalesce(v_juiz, 0) <= 0 or not exists (select from tblJuiz j where j.intJuizId = v_juiz) then
        return query select 0, -4, 'Informe o juiz que autorizou o desmembramento.'::text;
        return;
    end if;
    if v_motivo = '' then
        return query select 0, -5, 'Informe o motivo do desmembramento.'::text;
        return;
    end if;

    -- The case's lock: a second workstation splitting the same parties waits
    -- here and then finds them excluded.
    select p.intSetorId, p.bolSegredoJustica, p.intCompetenciaId, p.intClasseCNJId, p.monAcao, p.intMunicipioId,
           p.bolAssistenciaJudiciaria, p.bolParteIsentaCustas, p.intQuantidadeDocumentos, p.intVolumes,
           p.strNumeroUnico, c.intClassificacaoId
      into v_original
      from tblProcesso p
      left join tblClasseCNJ c on c.intClasseCNJId = p.intClasseCNJId
     where p.intProcessoId = v_caso and p.intMunicipioComarcaId = v_comarca
       for update of p;
    if not found or (v_original.bolSegredoJustica = 'S'
                     and not fnPodeVerSegredoProcesso(fnEscopoSegredoSessao(), v_caso, v_comarca)) then
        return query select 0, -6, 'Processo não encontrado.'::text;
        return;
    end if;

    select array_agg(distinct t.bolAtivoPassivo) into v_lados
      from tblProcessoParte pp
      join tblTipoParticipacao t on t.intTipoParticipacaoId = pp.intTipoParticipacaoId
     where pp.intMunicipioComarcaId = v_comarca and pp.intProcessoId = v_caso
       and pp.intProcessoParteId = any (v_ids);
    if (select count(*) from tblProcessoParte pp
         where pp.intMunicipioComarcaId = v_comarca and pp.intProcessoId = v_caso
           and pp.intProcessoParteId = any (v_ids)) <> cardinality(v_ids)
       or cardinality(v_lados) <> 1 then
        return query select 0, -7, 'As partes escolhidas não são de um mesmo polo deste processo.'::text;
        return;
    end if;
    if exists (select from tblProcessoParte pp
                where pp.intMunicipioComarcaId = v_comarca and pp.intProcessoId = v_caso
                  and pp.intProcessoParteId = any (v_ids) and pp.bolParteExcluida = 'S') then
        return query select 0, -8, 'Não é possível desmembrar Parte(s) excluída(s)!'::text;
        return;
    end if;
    if not exists (select from tblProcessoParte pp
                     join tblTipoParticipacao t on t.intTipoParticipacaoId = pp.intTipoParticipacaoId
                    where pp.intMunicipioComarcaId = v_comarca and pp.intProcessoId = v_caso
                      and t.bolAtivoPassivo = v_lados[1] and pp.bolParteExcluida = 'N'
                      and pp.intProcessoParteId <> all (v_ids)) then
        return query select 0, -9, 'Não é possível escolher todas as Partes para o desmembramento de autos do processo!'::text;
        return;
    end if;

    v_resultado := fnDistribuirProcessoNovo(
        2, 'S', 'N', 'N', v_usuario, null, null, v_comarca, null, null, null, null,
        v_original.intQuantidadeDocumentos, v_original.intVolumes, null, 'N', null,
        v_original.bolAssistenciaJudiciaria, v_original.bolParteIsentaCustas, v_original.bolSegredoJustica,
        case when exists (select from tblProcessoParte pp
                           where pp.intMunicipioComarcaId = v_comarca and pp.intProcessoId = v_caso
                             and pp.intProcessoParteId = any (v_ids) and pp.bolPreso = 'S') then 'S' else 'N' end,
        coalesce(v_original.intClassificacaoId, 1), v_original.intSetorId, 'N', v_original.monAcao, null, v_caso,
        null, null, null, v_motivo, null, null, null, null, null, null, null, null, null, null, null, null,
        v_original.intMunicipioId, null, null, v_original.intClasseCNJId, v_original.intCompetenciaId, null, null,
        null, null, null, null);
    if v_resultado.intErro <> 0 then
        return query select 0, -abs(v_resultado.intErro), v_resultado.MSG;
        return;
    end if;
    v_novo := v_resultado.intProcessoId;
    v_numeroNovo := v_resultado.strNumeroUnico;
    v_numeroOriginal := coalesce(nullif(v_original.strNumeroUnico, ''), v_caso::text);

    update tblProcesso p set intProcessoPrincipalId = v_caso
     where p.intProcessoId = v_novo and p.intMunicipioComarcaId = v_comarca;
    insert into tblProcessoAssunto (intProcessoId, intMunicipioComarcaId, intAssuntoId, intOrdem, strProcessoAssunto)
    select v_novo, v_comarca, a.intAssuntoId, a.intOrdem, a.strProcessoAssunto
      from tblProcessoAssunto a
     where a.intProcessoId = v_caso and a.intMunicipioComarcaId = v_comarca
     order by a.intOrdem;

    -- The chosen parties, in the order given, then the other side's parties
    -- that remain in the original; each with its lawyers.
    for v_parte in
        select pp.*, x.ordem, true as escolhida
          from unnest(v_ids) with ordinality x (id, ordem)
          join tblProcessoParte pp on pp.intProcessoParteId = x.id and pp.intMunicipioComarcaId = v_comarca
        union all
        select pp.*, 1000000 + pp.intProcessoParteId, false
          from tblProcessoParte pp
          join tblTipoParticipacao t on t.intTipoParticipacaoId = pp.intTipoParticipacaoId
         where pp.intMunicipioComarcaId = v_comarca and pp.intProcessoId = v_caso
           and t.bolAtivoPassivo <> v_lados[1] and pp.bolParteExcluida = 'N'
         order by ordem
    loop
        insert into tblProcessoParte as n (intMunicipioComarcaId, intProcessoId, intParteId, intTipoParticipacaoId,
                                           intQualificacaoId, bolParteAutora, bolPreso, bolSegredoJustica)
        values (v_comarca, v_novo, v_parte.intParteId, v_parte.intTipoParticipacaoId, v_parte.intQualificacaoId,
                v_parte.bolParteAutora, v_parte.bolPreso, v_parte.bolSegredoJustica)
        returning n.intProcessoParteId into v_vinculo;
        insert into tblProcessoParteAdvogado (intProcessoParteId, intAdvogadoId, intTipoAdvogadoId)
        select v_vinculo, a.intAdvogadoId, a.intTipoAdvogadoId
          from tblProcessoParteAdvogado a where a.intProcessoParteId = v_parte.intProcessoParteId
         order by a.intProcessoParteAdvogadoId;
    end loop;
    update tblProcessoParte pp
       set bolParteExcluida = 'S', intJuizExclusaoId = v_juiz, strJustificativaExclusao = left(v_motivo, 1000)
     where pp.intMunicipioComarcaId = v_comarca and pp.intProcessoId = v_caso
       and pp.intProcessoParteId = any (v_ids);

    -- The new case's first parties of each side, as a distribution names them.
    update tblProcesso p
       set intParteAutorId = a.intParteId, strParteAtiva = a.strParte,
           intParteReuId = r.intParteId, strPartePassiva = r.strParte
      from (select null::integer) z
      left join lateral (select pp.intParteId, pa.strParte from tblProcessoParte pp
                           join tblParte pa on pa.intParteId = pp.intParteId
                           join tblTipoParticipacao t on t.intTipoParticipacaoId = pp.intTipoParticipacaoId
                          where pp.intMunicipioComarcaId = v_comarca and pp.intProcessoId = v_novo
                            and t.bolAtivoPassivo = 'A'
                          order by pp.intProcessoParteId limit 1) a on true
      left join lateral (select pp.intParteId, pa.strParte from tblProcessoParte pp
                           join tblParte pa on pa.intParteId = pp.intParteId
                           join tblTipoParticipacao t on t.intTipoParticipacaoId = pp.intTipoParticipacaoId
                          where pp.intMunicipioComarcaId = v_comarca and pp.intProcessoId = v_novo
                            and t.bolAtivoPassivo = 'P'
                          order by pp.intProcessoParteId limit 1) r on true
     where p.intProcessoId = v_novo and p.intMunicipioComarcaId = v_comarca;

    select string_agg(pa.strParte, ', ' order by x.ordem) into v_nomes
      from unnest(v_ids) with ordinality x (id, ordem)
      join tblProcessoParte pp on pp.intProcessoParteId = x.id and pp.intMunicipioComarcaId = v_comarca
      join tblParte pa on pa.intParteId = pp.intParteId;
    perform fnGravarMovimento(v_comarca, v_caso, 9570,
                              'Desmembramento de autos: ' || v_nomes || ' passa(m) ao processo ' || v_numeroNovo
                              || '. Motivo: ' || v_motivo, v_usuario, null, null, v_juiz);
    perform fnGravarMovimento(v_comarca, v_novo, 9570,
                              'Processo formado pelo desmembramento dos autos do processo ' || v_numeroOriginal
                              || ': ' || v_nomes || '. Motivo: ' || v_motivo, v_usuario, null, null, v_juiz);
    return query select v_novo, 0, ''::text;
exception
    when sqlstate 'LD000' then
        get stacked diagnostics v_mensagem = message_text, v_dica = pg_exception_hint;
        return query select 0, -abs(coalesce(nullif(v_dica, '')::integer, 99)), v_mensagem;
    when others then
        raise log 'sp_Desmembramento: % (SQLSTATE %)', sqlerrm, sqlstate;
        return query select 0, -99, fnTextoFalha(sqlstate);
end
$$;

revoke execute on function sp_Desmembramento(integer, integer, text, text, integer, integer) from public;
-- "Desmembramento de Autos" of the pre-distribution menu (its own role) and
-- of the external distribution menu.
grant execute on function sp_Desmembramento(integer, integer, text, text, integer, integer)
    to "rolDistribuicaoDesmembramento", "rolDistribuicaoExterna";
