-- A send's movement names where the case went: the type text of a movement
-- with a destination sector carries the sector's name where the type's
-- description says "destino". The demonstration district's send type is
-- written that way.
create or replace function fnGravarMovimento(
    p_intMunicipioComarcaId integer, p_intProcessoId integer, p_intTipoMovimentoCNJId integer,
    p_strMovimento text, p_intUsuarioId integer, p_intSetorOrigemId integer default null,
    p_intSetorDestinoId integer default null, p_intJuizId integer default null,
    p_intEscrivaoId integer default null, p_dtaMovimento timestamp default null,
    p_detalhes jsonb default '{}'::jsonb, p_bolDeclinioCompetencia text default 'N')
    returns integer
    language plpgsql
    set search_path = public, pg_temp
    as $$
declare
    v_tipo record;
    v_strTipo text;
    v_id integer;
    v_data timestamp := coalesce(p_dtaMovimento, clock_timestamp());
    v_pendente boolean := false;
    v_conclusao record;
    d jsonb := coalesce(p_detalhes, '{}'::jsonb);
begin
    select t.intTipoMovimentoCNJId, t.bolProtocolo, t.bolSobrestamento, t.intPerfilId,
           coalesce(nullif(btrim(t.strMovimentoCNJDescricao), ''), t.strTipoMovimentoCNJ) as strTipo
      into v_tipo
      from tblTipoMovimentoCNJ t
     where t.intTipoMovimentoCNJId = p_intTipoMovimentoCNJId;
    if not found then
        raise exception 'Tipo de movimento % não cadastrado.', p_intTipoMovimentoCNJId using errcode = '23503';
    end if;
    -- A type written for any destination names the one this movement goes to.
    v_strTipo := v_tipo.strTipo;
    if nullif(p_intSetorDestinoId, -1) is not null and v_strTipo ~* '"destino"' then
        v_strTipo := regexp_replace(v_strTipo, '"destino"',
                                    coalesce((select s.strSetor from tblSetor s
                                               where s.intSetorId = p_intSetorDestinoId), ''), 'gi');
    end if;

    -- The open conclusion of the case, when there is one.
    select c.* into v_conclusao
      from tblProtocoloProcessoConcluso c
     where c.intProcessoId = p_intProcessoId and c.intMunicipioComarcaId = p_intMunicipioComarcaId
       and c.bolFinalizado = 'N'
     order by c.intProtocoloProcessoConclusoId desc
     limit 1;

    v_pendente := p_intTipoMovimentoCNJId = 51
                  or (v_tipo.intPerfilId = 1 and v_conclusao.intProtocoloProcessoConclusoId is not null
                      and v_conclusao.dtaConclusoRecebimento is not null and v_conclusao.dtaMagistrado is null);

    insert into tblMovimento as m (
        intMunicipioComarcaId, intProcessoId, dtaMovimento, dtaCadastro, intTipoMovimentoCNJId, strMovimento,
        strTipoMovimento, bolIsentaCustas, strJustificativaIsencaoCustas, intJuizId, intEscrivaoId,
        intProcessoParteId, intMovimentoAnteriorId, dtaMovimentoAnterior, intSetorOrigemId, intSetorDestinoId,
        intTipoConclusaoId, intDocumentoGrupoId, strAtoPublicado, intSituacaoEventoId, dtaEvento, strLocalEvento,
        intDestinatarioId, intTipoPeticaoId, bolVistosEmCorreicao, intUsuarioId)
    values (
        p_intMunicipioComarcaId, p_intProcessoId, v_data, clock_timestamp(), p_intTipoMovimentoCNJId, p_strMovimento,
        left(v_strTipo || case when v_pendente then ' (pendente)' else '' end, 300),
        coalesce(nullif(d ->> 'bolIsentaCustas', ''), 'N'), nullif(d ->> 'strJustificativaIsencaoCustas', ''),
        nullif(p_intJuizId, -1), nullif(p_intEscrivaoId, -1), nullif((d ->> 'intProcessoParteId')::integer, -1),
        nullif((d ->> 'intMovimentoAnteriorId')::integer, -1), (d ->> 'dtaMovimentoAnterior')::timestamp,
        nullif(p_intSetorOrigemId, -1), nullif(p_intSetorDestinoId, -1),
        nullif((d ->> 'intTipoConclusaoId')::integer, -1), nullif((d ->> 'intDocumentoGrupoId')::integer, -1),
        nullif(d ->> 'strAtoPublicado', ''), nullif((d ->> 'intSituacaoEventoId')::integer, -1),
        (d ->> 'dtaEvento')::timestamp, nullif(d ->> 'strLocalEvento', ''),
        nullif((d ->> 'intDestinatarioId')::integer, -1), nullif((d ->> 'intTipoPeticaoId')::integer, -1),
        coalesce(nullif(d ->> 'bolVistosEmCorreicao', ''), 'N'), p_intUsuarioId)
    returning m.intMovimentoId into v_id;

    -- The pointers of the case.
    update tblProcessoReferencia r
       set intMovimentoId = v_id,
           intMovimentoRemessaId = case when v_tipo.bolProtocolo = '1' then v_id else r.intMovimentoRemessaId end,
           intMovimentoRecebimentoId = case when v_tipo.bolProtocolo = '2' then v_id
                                            else r.intMovimentoRecebimentoId end
     where r.intProcessoId = p_intProcessoId and r.intMunicipioComarcaId = p_intMunicipioComarcaId;
    if v_tipo.bolProtocolo = '2' and nullif(p_intSetorDestinoId, -1) is not null then
        update tblProcesso p set intSetorId = p_intSetorDestinoId
         where p.intProcessoId = p_intProcessoId and p.intMunicipioComarcaId = p_intMunicipioComarcaId;
    end if;

    -- The conclusion steps.
    if p_intTipoMovimentoCNJId = 51 then
        insert into tblProtocoloProcessoConcluso (intProcessoId, intMunicipioComarcaId, intJuizId,
                                                  intConclusoMovimentoId, dtaConcluso)
        values (p_intProcessoId, p_intMunicipioComarcaId, nullif(p_intJuizId, -1), v_id, v_data);
    elsif v_pendente then
        update tblProtocoloProcessoConcluso c
           set intMagistradoMovimentoId = v_id, dtaMagistrado = v_data
         where c.intProtocoloProcessoConclusoId = v_conclusao.intProtocoloProcessoConclusoId;
    end if;

    if v_tipo.bolSobrestamento = 'S' then
        perform fnGravarStatusProcesso(p_intMunicipioComarcaId, p_intProcessoId, 3, p_intUsuarioId);
    end if;
    if (v_tipo.bolProtocolo = '1' and p_intSetorDestinoId = 314) or p_bolDeclinioCompetencia = 'S' then
        perform fnBaixarProcesso(p_intMunicipioComarcaId, p_intProcessoId, p_intUsuarioId,
                                 case when p_bolDeclinioCompetencia = 'S' then 'Baixa por declínio de competência.'
                                      else 'Baixa por remessa ao arquivo geral.' end);
    end if;
    return v_id;
end
$$;

