-- Hearings: the movement a hearing records is printed with its type text
-- (receipts, protocols, the case's movements). That text came from the
-- hearing type's template, placeholders and all; the hearing's movement now
-- carries the template with the hearing's kind and situation in their
-- places, as its own text has them.

create or replace function sp_CadastrarAudiencia(
    intMunicipioComarcaId integer, intProcessoId integer, intJuizId integer, dtaDesignada timestamp,
    intTipoAudienciaId integer, strLocal text, dtaRealizada timestamp, intPessoasASeremOuvidas integer,
    intPessoasOuvidas integer, intAudienciaSituacaoId integer, strObservacao text,
    intProcessoDocumentoId integer, intConciliadorId integer, intTipoMovimentoCNJId integer,
    strMovimento text, dtaHoje timestamp, dtaHojeMovimento timestamp, intUsuarioId integer,
    bolGravarMovimento text, p_intAudienciaId integer, p_intMovimentoId integer,
    p_intVersao integer default null)
    returns table (intAudienciaId integer, intMovimentoId integer, erro integer, MSG text)
    language plpgsql security definer
    set search_path = public, pg_temp
    as $$
declare
    v_comarca constant integer := sp_CadastrarAudiencia.intMunicipioComarcaId;
    v_processo constant integer := sp_CadastrarAudiencia.intProcessoId;
    v_situacao constant integer := sp_CadastrarAudiencia.intAudienciaSituacaoId;
    v_usuario constant integer := sp_CadastrarAudiencia.intUsuarioId;
    v_id integer := p_intAudienciaId;
    v_documento constant integer := nullif(sp_CadastrarAudiencia.intProcessoDocumentoId, 0);
    v_conciliador constant integer := nullif(sp_CadastrarAudiencia.intConciliadorId, 0);
    v_sessao record;
    v_atual record;
    v_dtaAtual timestamp;
    v_nomeSituacao text;
    v_nomeTipo text;
    v_periodo boolean;
    v_recusa text;
    v_tipoMovimento integer;
    v_movimento integer;
    v_hoje constant timestamp := date_trunc('day', getdate());
begin
    select s.intPerfilId, s.intSetorId into v_sessao from fnPerfilSessaoMovimento(v_comarca, v_usuario) s;
    if v_sessao.intPerfilId is null then
        return query select v_id, p_intMovimentoId, 1, 'Usuário da sessão não reconhecido.'::text;
        return;
    end if;

    -- The case first (the shared lock order), then the hearing.
    perform 1 from tblProcesso p
     where p.intProcessoId = v_processo and p.intMunicipioComarcaId = v_comarca
       for update;
    v_recusa := fnRecusaEscritaProcesso(v_comarca, v_processo, v_sessao.intSetorId, v_usuario, v_id is null);
    if v_recusa is not null then
        return query select v_id, p_intMovimentoId, 2, v_recusa;
        return;
    end if;
    v_periodo := fnPeriodoExcepcionalAberto(v_comarca);

    if v_id is not null then
        select a.*, s.strAudienciaSituacao into v_atual
          from tblAudiencia a
          left join tblAudienciaSituacao s on s.intAudienciaSituacaoId = a.intAudienciaSituacaoId
         where a.intAudienciaId = v_id and a.intMunicipioComarcaId = v_comarca
           for update of a;
        v_dtaAtual := v_atual.dtaDesignada;
        if v_atual.intAudienciaId is null or v_atual.intProcessoId <> v_processo then
            return query select v_id, p_intMovimentoId, 3, 'Audiência não encontrada.'::text;
            return;
        end if;
        if v_atual.intAudienciaSituacaoId in (102, 104, 105, 115) then
            return query select v_id, v_atual.intMovimentoId, 4,
                                ('Impossível alterar audiência no status de ' || v_atual.strAudienciaSituacao || '.')::text;
            return;
        end if;
        -- Another workstation saved it since this one read it (with or without
        -- a movement): the row is not what the clerk saw, so nothing is written.
        -- A caller that says no version never overwrites a stored hearing.
        if v_atual.intVersao is distinct from p_intVersao
           or v_atual.intMovimentoId is distinct from p_intMovimentoId then
            return query select v_id, v_atual.intMovimentoId, 5,
                                'A audiência foi alterada por outro usuário. Pesquise novamente.'::text;
            return;
        end if;
    end if;

    select s.strAudienciaSituacao into v_nomeSituacao
      from tblAudienciaSituacao s where s.intAudienciaSituacaoId = v_situacao;
    v_recusa := case
        when intJuizId is null or not exists (select from tblJuiz j where j.intJuizId = sp_CadastrarAudiencia.intJuizId)
            then 'Favor escolher o Juiz responsável pela Audiência.'
        when intTipoAudienciaId is null or not exists (select from tblTipoAudiencia t
                                                        where t.intTipoAudienciaId = sp_CadastrarAudiencia.intTipoAudienciaId)
            then 'Favor escolher o Tipo da Audiência.'
        when v_conciliador is not null and not exists (select from tblConciliador c
                                                        where c.intConciliadorId = v_conciliador
                                                          and c.intMunicipioComarcaId = v_comarca)
            then 'Favor escolher o Conciliador da Audiência.'
        when dtaDesignada is null then 'Favor informar a data/hora designada.'
        when coalesce(intPessoasASeremOuvidas, 0) < 0
            then 'Favor informar uma quantidade válida de pessoas a serem ouvidas na Audiência.'
        when coalesce(intPessoasOuvidas, 0) < 0
            then 'Favor informar uma quantidade válida de pessoas ouvidas na Audiência.'
        when v_nomeSituacao is null then 'Favor escolher a Situação da Audiência.'
        when v_situacao = 101 and (v_id is null or v_dtaAtual = sp_CadastrarAudiencia.dtaDesignada)
            then 'Para alterar para redesignada, a data da audiência deve ser alterada.'
        when v_situacao in (101, 102, 105, 106, 110, 111) and btrim(coalesce(strObservacao, '')) = ''
            then 'Para uma audiência com a situação ' || v_nomeSituacao || ', a justificativa é obrigatória.'
        when not v_periodo and v_situacao = 100 and dtaDesignada < v_hoje
            then 'A data designada para a audiência deve ser posterior à data atual.'
        when not v_periodo and v_situacao = 101 and dtaDesignada < v_hoje
            then 'A data redesignada para a audiência deve ser posterior à data atual.'
        when not v_periodo and v_situacao = 103 and dtaDesignada < v_hoje
            then 'A data selecionada para antecipar a audiência é inválida.'
        when v_situacao = 104 and dtaRealizada is null then 'Preencha a data/hora da audiência realizada.'
        when v_situacao = 104 and dtaRealizada < dtaDesignada
            then 'A data da audiência realizada deve ser posterior à data designada.'
        when v_situacao = 104 and v_documento is null
            then 'Para uma audiência com a situação ' || v_nomeSituacao || ' é obrigatória a vinculação de um documento.'
        when v_documento is not null and not exists (
                 select from tblProcessoDocumento d
                  where d.intProcessoDocumentoId = v_documento and d.intProcessoId = v_processo
                    and d.intMunicipioComarcaId = v_comarca and coalesce(d.intMandadoId, 0) = 0
                    and not exists (select from tblAudiencia o
                                     where o.intProcessoDocumentoId = v_documento
                                       and o.intMunicipioComarcaId = v_comarca
                                       and o.intAudienciaId is distinct from v_id))
            then 'O documento escolhido não pode ser vinculado a esta audiência.'
        when v_id is null and bolGravarMovimento is distinct from 'S'
            then 'Uma audiência nova sempre registra a sua movimentação.'
        when bolGravarMovimento = 'S' and btrim(coalesce(strMovimento, '')) = ''
            then 'Não foi possível gerar a Movimentação de Audiência do Processo.'
    end;
    if v_recusa is not null then
        return query select v_id, p_intMovimentoId, 6, v_recusa;
        return;
    end if;

    v_movimento := p_intMovimentoId;
    if bolGravarMovimento = 'S' then
        -- The type is the district's own choice, whatever the caller sent.
        v_tipoMovimento := coalesce((select r.intTabelaId from tblReferencia r where r.intReferenciaId = 33), 970);
        v_movimento := fnGravarMovimento(v_comarca, v_processo, v_tipoMovimento, left(strMovimento, 4000), v_usuario,
                                         null, null, sp_CadastrarAudiencia.intJuizId);
        -- The type text names this hearing's kind and situation ("Audiência de
        -- Conciliação Designada."), not the template's placeholders; letter case
        -- of the placeholders is ignored, as the form ignores it.
        select t.strTipoAudiencia into v_nomeTipo
          from tblTipoAudiencia t where t.intTipoAudienciaId = sp_CadastrarAudiencia.intTipoAudienciaId;
        update tblMovimento m
           set strTipoMovimento = left(
                   regexp_replace(
                       regexp_replace(m.strTipoMovimento, '"tipo de audiência"',
                                      replace(coalesce(v_nomeTipo, ''), '\', '\\'), 'gi'),
                       '"situação"', replace(coalesce(v_nomeSituacao, ''), '\', '\\'), 'gi'),
                   300)
         where m.intMovimentoId = v_movimento and m.intMunicipioComarcaId = v_comarca;
    end if;

    if v_id is null then
        v_id := nextval('seqAudiencia');
        insert into tblAudiencia (intAudienciaId, intMunicipioComarcaId, intProcessoId, intJuizId, dtaDesignada,
                                  intTipoAudienciaId, strLocal, dtaRealizada, intPessoasASeremOuvidas,
                                  intPessoasOuvidas, intAudienciaSituacaoId, strObservacao, intProcessoDocumentoId,
                                  intConciliadorId, intMovimentoId)
        values (v_id, v_comarca, v_processo, sp_CadastrarAudiencia.intJuizId, sp_CadastrarAudiencia.dtaDesignada,
                sp_CadastrarAudiencia.intTipoAudienciaId, left(upper(sp_CadastrarAudiencia.strLocal), 200),
                sp_CadastrarAudiencia.dtaRealizada, coalesce(sp_CadastrarAudiencia.intPessoasASeremOuvidas, 0),
                coalesce(sp_CadastrarAudiencia.intPessoasOuvidas, 0), v_situacao,
                left(sp_CadastrarAudiencia.strObservacao, 2000), v_documento, v_conciliador,
                v_movimento);
    else
        update tblAudiencia a
           set intJuizId = sp_CadastrarAudiencia.intJuizId, dtaDesignada = sp_CadastrarAudiencia.dtaDesignada,
               intTipoAudienciaId = sp_CadastrarAudiencia.intTipoAudienciaId, strLocal = left(upper(sp_CadastrarAudiencia.strLocal), 200),
               dtaRealizada = sp_CadastrarAudiencia.dtaRealizada,
               intPessoasASeremOuvidas = coalesce(sp_CadastrarAudiencia.intPessoasASeremOuvidas, 0),
               intPessoasOuvidas = coalesce(sp_CadastrarAudiencia.intPessoasOuvidas, 0),
               intAudienciaSituacaoId = v_situacao, strObservacao = left(sp_CadastrarAudiencia.strObservacao, 2000),
               intProcessoDocumentoId = v_documento, intConciliadorId = v_conciliador, intMovimentoId = v_movimento
         where a.intAudienciaId = v_id and a.intMunicipioComarcaId = v_comarca;
    end if;
    return query select v_id, v_movimento, 0, ''::text;
end
$$;
