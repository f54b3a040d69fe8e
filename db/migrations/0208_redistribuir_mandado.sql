-- The central gives a writ that waits for its bailiff (103, 104, 111 or
-- 113) to another bailiff: by the zone's choice, or to one the user names.
-- The writ leaves its bundles between the central and the bailiffs (a
-- bundle left empty goes; a sent one left with only received writs is
-- received), its journey's steps to and from the bailiff go, the previous
-- bailiff's assignment counts one writ less and the new one's one more, and
-- the writ stays at 113 until the central's desk sends it again.
--
-- The previous bailiff rows are kept inactive, not deleted: they are what
-- keeps the zone's choice from ever giving the writ back to a bailiff who
-- already had it, however many times it is redistributed.
--
-- Lock order, the bundles' own: the writ's bundles of kinds 2 and 3, the
-- case, the writ; the choice locks the zone's assignments after the writ.

-- One row: erro (0 redistributed), MSG and the new bailiff.
--   p_intOficialJusticaId     null: the zone's choice; else the bailiff the
--                             user directs the writ to;
--   p_bolApenasRedistribuir   'S': the choice keeps the writ's own zone and
--                             urgency, p_bolMandadoUrgente and
--                             p_intZonaGeograficaId are not read;
--   p_strJustificativa        required; kept as the text of the step 113.
create or replace function ReDistribuirMandado(
    p_intMunicipioComarcaId integer, p_intMandadoId integer, p_intOficialJusticaId integer,
    p_bolApenasRedistribuir text, p_bolMandadoUrgente text, p_intZonaGeograficaId integer,
    p_strJustificativa text, p_intUsuarioId integer)
    returns table (erro integer, MSG text, intOficialJusticaId integer)
    language plpgsql security definer
    set search_path = public, pg_temp
    as $$
declare
    v_comarca constant integer := p_intMunicipioComarcaId;
    v_id constant integer := p_intMandadoId;
    v_usuario constant integer := p_intUsuarioId;
    v_dirigido constant boolean := p_intOficialJusticaId is not null;
    v_justificativa constant text := regexp_replace(coalesce(p_strJustificativa, ''),
                                                    '^[[:space:][:cntrl:]]+|[[:space:][:cntrl:]]+$', '', 'g');
    v_naoPode constant text := 'Não foi possível redistribuir este expediente!';
    v_sessao record;
    v_processo integer;
    v_segredo text;
    v_lotes integer[];
    v_md record;
    v_anterior record;
    v_urgente boolean;
    v_zona integer;
    v_escolha record;
    v_alocacao integer;
    v_oficial integer;
    v_lote record;
begin
    select s.intPerfilId, s.intSetorId into v_sessao from fnPerfilSessaoMovimento(v_comarca, v_usuario) s;
    select md.intProcessoId into v_processo
      from tblMandado md where md.intMandadoId = v_id and md.intMunicipioComarcaId = v_comarca;
    if v_sessao.intPerfilId is null or v_processo is null then
        return query select 1, 'Usuário da sessão não reconhecido ou expediente não encontrado.'::text, null::integer;
        return;
    end if;
    if not fnSetorCentralMandados(v_comarca, v_sessao.intSetorId) then
        return query select 2, 'Somente a Central de Mandados redistribui expedientes.'::text, null::integer;
        return;
    end if;
    if v_justificativa = '' then
        return query select 3, 'Preencha a justificativa.'::text, null::integer;
        return;
    end if;
    if v_dirigido and not exists (
            select from tblOficialJustica o
             where o.intOficialJusticaId = p_intOficialJusticaId and o.bolParticipaCentralMandados = 'S'
               and exists (select from tblZonaGeograficaOficialJustica z
                            where z.intOficialJusticaId = o.intOficialJusticaId
                              and z.intMunicipioComarcaId = v_comarca)) then
        return query select 4, 'Informe o oficial de justiça.'::text, null::integer;
        return;
    end if;

    -- The bundles first, as every bundle step locks them; a step that
    -- commits between this read and the writ's lock is told below.
    select coalesce(array_agg(distinct d.intTransferenciaLoteId order by d.intTransferenciaLoteId), '{}')
      into v_lotes
      from tblTransferenciaDocumento d
     where d.intNumeroDocumentoId = v_id and d.intMunicipioComarcaId = v_comarca and d.intTipoLote in (2, 3);
    perform 1 from tblTransferenciaLote l
     where l.intTransferenciaLoteId = any (v_lotes)
     order by l.intTransferenciaLoteId
       for update of l;

    -- The central works on every court's writs: the case's secrecy is kept.
    select p.bolSegredoJustica into v_segredo
      from tblProcesso p
     where p.intProcessoId = v_processo and p.intMunicipioComarcaId = v_comarca
       for share of p;
    if not found or (v_segredo = 'S' and fnAlcanceMandadoSegredo(v_comarca, v_id) = 0) then
        return query select 1, 'Usuário da sessão não reconhecido ou expediente não encontrado.'::text, null::integer;
        return;
    end if;

    select md.intMandadoHistoricoSituacaoId as situacao, md.bolFinalizado, md.bolMandadoUrgente,
           md.intZonaGeograficaId
      into v_md
      from tblMandado md
     where md.intMandadoId = v_id and md.intMunicipioComarcaId = v_comarca
       for update of md;
    select mo.intMandadoOficialJusticaId, mo.intOficialJusticaId, mo.dtaDistribuicao,
           mo.intZonaGeograficaOficialJusticaId
      into v_anterior
      from tblMandadoOficialJustica mo
     where mo.intMandadoId = v_id and mo.intMunicipioComarcaId = v_comarca and mo.bolAtivo = 'S';
    if v_md.situacao is null or v_md.situacao not in (103, 104, 111, 113) or v_md.bolFinalizado = 'S'
       or v_anterior.intOficialJusticaId is null
       or v_lotes is distinct from (
              select coalesce(array_agg(distinct d.intTransferenciaLoteId order by d.intTransferenciaLoteId), '{}')
                from tblTransferenciaDocumento d
               where d.intNumeroDocumentoId = v_id and d.intMunicipioComarcaId = v_comarca
                 and d.intTipoLote in (2, 3)) then
        return query select 5, v_naoPode, null::integer;
        return;
    end if;

    if v_dirigido then
        -- A current assignment of the chosen bailiff, by whole days.
        select z.intZonaGeograficaOficialJusticaId, z.intZonaGeograficaId into v_escolha
          from tblZonaGeograficaOficialJustica z
         where z.intOficialJusticaId = p_intOficialJusticaId and z.intMunicipioComarcaId = v_comarca
           and z.dtaInicio::date <= current_date and current_date <= z.dtaTermino::date
         order by z.intZonaGeograficaOficialJusticaId
         limit 1
           for update of z;
        v_oficial := p_intOficialJusticaId;
        v_alocacao := v_escolha.intZonaGeograficaOficialJusticaId;
        v_zona := coalesce(v_escolha.intZonaGeograficaId, v_md.intZonaGeograficaId);
        v_urgente := v_md.bolMandadoUrgente = 'S';
    else
        if coalesce(p_bolApenasRedistribuir, 'S') = 'S' then
            v_urgente := v_md.bolMandadoUrgente = 'S';
            v_zona := nullif(v_md.intZonaGeograficaId, 0);
        else
            v_urgente := p_bolMandadoUrgente = 'S';
            v_zona := nullif(p_intZonaGeograficaId, 0);
        end if;
        -- The choice needs a zone, urgent writ or not.
        if v_zona is null or not exists (select from tblZonaGeografica zg
                                          where zg.intZonaGeograficaId = v_zona
                                            and zg.intMunicipioComarcaId = v_comarca) then
            return query select 6, 'Informe o distrito.'::text, null::integer;
            return;
        end if;
    end if;

    begin
        if not v_dirigido then
            update tblMandado md
               set bolMandadoUrgente = case when v_urgente then 'S' else 'N' end,
                   intPrazo = case when v_urgente then 1 else 10 end,
                   intZonaGeograficaId = v_zona
             where md.intMandadoId = v_id and md.intMunicipioComarcaId = v_comarca;
            begin
                -- Redistribution: the writ's past bailiffs are out of the
                -- lift, the lowest counter and the candidates. The choice
                -- raises its candidate's counter itself.
                select * into v_escolha
                  from fnEscolherOficialZona(v_zona, v_comarca, v_id, false, false, v_usuario);
            exception when others then
                raise log 'ReDistribuirMandado: % (SQLSTATE %)', sqlerrm, sqlstate;
                raise exception using errcode = 'LPRD1',
                    message = 'Expediente não distribuído! Não foi possível atualizar a quantidade de expedientes '
                              'dos Oficiais que voltaram do afastamento!';
            end;
            if v_escolha.intOficialJusticaId is null then
                raise exception using errcode = 'LPRD2',
                    message = 'Não foi possível distribuir este expediente! Não há Oficial de Justiça para o Distrito!';
            end if;
            v_oficial := v_escolha.intOficialJusticaId;
            v_alocacao := v_escolha.intZonaGeograficaOficialJusticaId;
        elsif v_alocacao is not null then
            update tblZonaGeograficaOficialJustica z set intQtde = coalesce(z.intQtde, 0) + 1
             where z.intZonaGeograficaOficialJusticaId = v_alocacao;
        end if;

        -- The previous bailiff's assignment counts one writ less: the one
        -- his choice raised, or for a row written without a choice the first
        -- of his assignments whose days hold the time he got the writ.
        update tblZonaGeograficaOficialJustica z set intQtde = greatest(z.intQtde - 1, 0)
         where z.intZonaGeograficaOficialJusticaId = coalesce(
                   v_anterior.intZonaGeograficaOficialJusticaId,
                   (select a.intZonaGeograficaOficialJusticaId
                      from tblZonaGeograficaOficialJustica a
                     where a.intOficialJusticaId = v_anterior.intOficialJusticaId
                       and a.intMunicipioComarcaId = v_comarca
                       and a.dtaInicio::date <= v_anterior.dtaDistribuicao::date
                       and v_anterior.dtaDistribuicao::date <= a.dtaTermino::date
                     order by a.intZonaGeograficaOficialJusticaId
                     limit 1))
           and z.intMunicipioComarcaId = v_comarca and z.intQtde is not null;

        update tblMandadoOficialJustica mo set bolAtivo = 'N'
         where mo.intMandadoId = v_id and mo.intMunicipioComarcaId = v_comarca and mo.bolAtivo = 'S';

        -- Out of the bundles between the central and the bailiffs; a bundle
        -- left without writs goes.
        for v_lote in
            select l.intTransferenciaLoteId from tblTransferenciaLote l
             where l.intTransferenciaLoteId = any (v_lotes)
             order by l.intTransferenciaLoteId desc
        loop
            delete from tblTransferenciaDocumento d
             where d.intTransferenciaLoteId = v_lote.intTransferenciaLoteId and d.intNumeroDocumentoId = v_id;
            if not exists (select from tblTransferenciaDocumento d
                            where d.intTransferenciaLoteId = v_lote.intTransferenciaLoteId) then
                delete from tblTransferenciaLote l where l.intTransferenciaLoteId = v_lote.intTransferenciaLoteId;
            else
                -- A sent bundle whose other writs were all received is
                -- received now, by whoever received its last writ.
                update tblTransferenciaLote l
                   set dtaRecebimento = getdate(), strSituacao = 'Recebido',
                       intUsuarioDestinoId = (
                           select d.intUsuarioRecebimentoId from tblTransferenciaDocumento d
                            where d.intTransferenciaLoteId = l.intTransferenciaLoteId
                              and d.intUsuarioRecebimentoId is not null
                            order by d.intTransferenciaDocumentoId desc
                            limit 1)
                 where l.intTransferenciaLoteId = v_lote.intTransferenciaLoteId
                   and l.dtaEnvio is not null and l.dtaRecebimento is null
                   and not exists (select from tblTransferenciaDocumento d
                                    where d.intTransferenciaLoteId = l.intTransferenciaLoteId
                                      and d.bolRecebido = 'N')
                   and exists (select from tblTransferenciaDocumento d
                                where d.intTransferenciaLoteId = l.intTransferenciaLoteId
                                  and d.intUsuarioRecebimentoId is not null);
            end if;
        end loop;

        delete from tblMandadoHistorico h
         where h.intMandadoId = v_id and h.intMunicipioComarcaId = v_comarca
           and h.intMandadoHistoricoSituacaoId in (104, 105, 106, 107, 111);

        begin
            insert into tblMandadoOficialJustica (intMandadoId, intMunicipioComarcaId, intOficialJusticaId, bolPago,
                                                  intTipoDistribuicaoId, strMotivo, bolAtivo,
                                                  intZonaGeograficaOficialJusticaId)
            values (v_id, v_comarca, v_oficial, 'N', 1, null, 'S', v_alocacao);
        exception when others then
            raise log 'ReDistribuirMandado: % (SQLSTATE %)', sqlerrm, sqlstate;
            raise exception using errcode = 'LPRD3',
                message = 'Expediente não redistribuído! Não foi possível inserir o Oficial de Justiça do Expediente!';
        end;

        update tblMandado md set intZonaGeograficaId = coalesce(v_zona, md.intZonaGeograficaId)
         where md.intMandadoId = v_id and md.intMunicipioComarcaId = v_comarca;
        -- The step sets the writ's situation to 113.
        insert into tblMandadoHistorico (intMandadoId, intMunicipioComarcaId, dtaMandadoHistorico,
                                         intMandadoHistoricoSituacaoId, strMandadoHistorico)
        values (v_id, v_comarca, clock_timestamp(), 113, left(v_justificativa, 4000));
    exception
        when sqlstate 'LPRD1' or sqlstate 'LPRD2' or sqlstate 'LPRD3' then
            return query select 7, sqlerrm, null::integer;
            return;
        when others then
            raise log 'ReDistribuirMandado: % (SQLSTATE %)', sqlerrm, sqlstate;
            return query select 9, v_naoPode, null::integer;
            return;
    end;
    return query select 0, ''::text, v_oficial;
end
$$;

-- ---------------------------------------------------------------- rights

-- "Redistribuir Mandado" of the central's menu. Its list reads the writs,
-- their bailiffs and the district's zones as the central's desks do.
revoke execute on function ReDistribuirMandado(integer, integer, integer, text, text, integer, text, integer)
    from public;
grant execute on function ReDistribuirMandado(integer, integer, integer, text, text, integer, text, integer)
    to "rolCentralMandados";
grant execute on function ValidaDistribuicao(integer, integer, integer, boolean, boolean) to "rolCentralMandados";
