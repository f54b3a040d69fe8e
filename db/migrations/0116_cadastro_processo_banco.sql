-- The writes of the case registration screen that touch more than one row
-- or that two workstations may do at once: unlinking a party from a case,
-- excluding parties, the precatory letter, the inquiry and the last
-- distribution with its payment slip. Each runs in one transaction, with
-- the caller's rights unless said otherwise (so row-level security hides
-- secret cases from it as from any statement), and answers one row (erro,
-- MSG): erro 0 is success.

-- The date and time the court set for the case when it was distributed.
alter table tblDistribuicao add column if not exists dtaDesignada timestamp;

-- ---------------------------------------------------------------- the parties of a case

-- The key of the lock over one case's party links. Every write that may
-- leave a case without an active or a passive party takes it before it
-- counts what remains, so two workstations removing the last two parties of
-- one side run one after the other and the second sees the first's work.
create or replace function fnChaveTravaPartesProcesso(p_intProcessoId integer,
                                                      p_intMunicipioComarcaId integer) returns bigint
    language sql immutable
    set search_path = public, pg_temp
as $$
    select hashtextextended('tblprocessoparte:' || coalesce(p_intMunicipioComarcaId, 0)::text || ':'
                            || coalesce(p_intProcessoId, 0)::text, 0);
$$;

-- The refusal text when the case would be left without a party of the side
-- ('A' or 'P') that link p_intSemProcessoParteId is on, once that link is
-- gone or excluded; null when another party of that side remains (or the
-- link is on no side). Call it holding the lock above.
create or replace function fnFaltaParteNoLado(p_intProcessoId integer, p_intMunicipioComarcaId integer,
                                              p_bolAtivoPassivo text, p_intSemProcessoParteId integer)
    returns text
    language sql stable
    set search_path = public, pg_temp
as $$
    select case
               when p_bolAtivoPassivo is null then null
               when exists (select from tblProcessoParte pp
                              join tblTipoParticipacao tp on tp.intTipoParticipacaoId = pp.intTipoParticipacaoId
                             where pp.intProcessoId = p_intProcessoId
                               and pp.intMunicipioComarcaId = p_intMunicipioComarcaId
                               and pp.intProcessoParteId <> p_intSemProcessoParteId
                               and pp.bolParteExcluida = 'N'
                               and tp.bolAtivoPassivo = p_bolAtivoPassivo) then null
               when p_bolAtivoPassivo = 'A' then 'Esse processo não pode ficar sem parte ativa'
               else 'Esse processo não pode ficar sem parte passiva'
           end;
$$;

-- Excluding a party (marking it excluded, with the reason) is refused when
-- it was the last one not excluded of its side. The check runs inside the
-- excluding transaction under the lock of the case's links, whatever screen
-- or statement does the exclusion.
create or replace function fnVerificarExclusaoParte() returns trigger
    language plpgsql
    set search_path = public, pg_temp
as $$
declare
    v_lado text;
    v_falta text;
begin
    perform pg_advisory_xact_lock(fnChaveTravaPartesProcesso(new.intProcessoId, new.intMunicipioComarcaId));
    select tp.bolAtivoPassivo into v_lado
      from tblTipoParticipacao tp where tp.intTipoParticipacaoId = old.intTipoParticipacaoId;
    v_falta := fnFaltaParteNoLado(new.intProcessoId, new.intMunicipioComarcaId, v_lado, new.intProcessoParteId);
    if v_falta is not null then
        raise exception '%', v_falta using errcode = 'LP001';
    end if;
    return null;
end;
$$;

create trigger trgVerificarExclusaoParte
    after update of bolParteExcluida on tblProcessoParte
    for each row
    when (old.bolParteExcluida = 'N' and new.bolParteExcluida = 'S')
    execute function fnVerificarExclusaoParte();

-- Removes a party's link to a case with its lawyers, articles and history.
-- Refuses a link that is not in the district or that the session may not
-- see, and the removal of the last party not excluded of the link's side.
-- Removing a link in custody clears the case's custody flag when no other
-- party is held. Nobody deletes links directly: the procedure runs with its
-- owner's rights and asks the secrecy rule of the rows itself.
create or replace function SP_ExcluirProcessoParte(p_intProcessoParteId integer,
                                                   p_intMunicipioComarcaId integer)
    returns table (erro integer, MSG text)
    language plpgsql security definer
    set search_path = public, pg_temp
as $$
declare
    v_processo integer;
    v_lado text;
    v_excluida text;
    v_falta text;
begin
    select pp.intProcessoId into v_processo
      from tblProcessoParte pp
      join tblProcesso p on p.intProcessoId = pp.intProcessoId and p.intMunicipioComarcaId = pp.intMunicipioComarcaId
     where pp.intProcessoParteId = p_intProcessoParteId and pp.intMunicipioComarcaId = p_intMunicipioComarcaId
       and ((p.bolSegredoJustica <> 'S' and pp.bolSegredoJustica <> 'S')
            or fnPodeVerSegredoProcesso(fnEscopoSegredoSessao(), pp.intProcessoId, pp.intMunicipioComarcaId));
    if not found then
        return query select 1, 'Parte não encontrada neste processo.'::text;
        return;
    end if;
    perform pg_advisory_xact_lock(fnChaveTravaPartesProcesso(v_processo, p_intMunicipioComarcaId));
    -- Read again under the lock: another workstation may have changed it.
    select tp.bolAtivoPassivo, pp.bolParteExcluida into v_lado, v_excluida
      from tblProcessoParte pp
      left join tblTipoParticipacao tp on tp.intTipoParticipacaoId = pp.intTipoParticipacaoId
     where pp.intProcessoParteId = p_intProcessoParteId and pp.intMunicipioComarcaId = p_intMunicipioComarcaId
       for update of pp;
    if not found then
        return query select 1, 'Parte não encontrada neste processo.'::text;
        return;
    end if;
    -- An excluded party no longer counts for its side.
    if v_excluida = 'N' then
        v_falta := fnFaltaParteNoLado(v_processo, p_intMunicipioComarcaId, v_lado, p_intProcessoParteId);
        if v_falta is not null then
            return query select 2, v_falta;
            return;
        end if;
    end if;
    delete from tblProcessoParteAdvogado where intProcessoParteId = p_intProcessoParteId;
    delete from tblProcessoParteArtigo where intProcessoParteId = p_intProcessoParteId;
    delete from tblProcessoParteHistorico where intProcessoParteId = p_intProcessoParteId;
    delete from tblProcessoParte
     where intProcessoParteId = p_intProcessoParteId and intMunicipioComarcaId = p_intMunicipioComarcaId;
    perform fnRecalcularReuPreso(v_processo, p_intMunicipioComarcaId);
    return query select 0, 'Operação feita com sucesso'::text;
end;
$$;

-- ---------------------------------------------------------------- precatory letter and inquiry

-- The lock over one case's precatory letter or inquiry: the first save of a
-- case inserts its row, and two first saves at once must give one row.
create or replace function fnTravarDadosProcesso(p_tabela text, p_intProcessoId integer,
                                                 p_intMunicipioComarcaId integer) returns void
    language sql
    set search_path = public, pg_temp
as $$
    select pg_advisory_xact_lock(hashtextextended(p_tabela || ':' || coalesce(p_intMunicipioComarcaId, 0)::text
                                                  || ':' || coalesce(p_intProcessoId, 0)::text, 0));
$$;

-- Saves the case's precatory letter: updates its row, or inserts the first
-- one with a key from the table's sequence. The checks come in the order the
-- screen shows them; a negative term is kept as 0. Dates are kept at
-- midnight.
create or replace function sp_SalvarCartaPrecatoria(
    p_intProcessoId integer,
    p_intMunicipioComarcaId integer,
    p_strNumero text,
    p_dtaExpedicao timestamp,
    p_intMunicipioId integer,
    p_strDeprecante text,
    p_intPrazoCumprimento integer)
    returns table (intCartaPrecatoriaId integer, erro integer, MSG text)
    language plpgsql
    set search_path = public, pg_temp
as $$
declare
    v_id integer;
begin
    if not exists (select from tblProcesso p
                    where p.intProcessoId = p_intProcessoId and p.intMunicipioComarcaId = p_intMunicipioComarcaId) then
        return query select null::integer, 1, 'Processo não encontrado.'::text;
        return;
    end if;
    if nullif(btrim(p_strNumero), '') is null then
        return query select null::integer, 2, 'Informe o Número da carta precatória.'::text;
        return;
    end if;
    if p_dtaExpedicao is null then
        return query select null::integer, 3, 'Data Inválida!'::text;
        return;
    end if;
    if p_dtaExpedicao::date > current_date then
        return query select null::integer, 3, 'A data de expedição não pode ser uma data futura.'::text;
        return;
    end if;
    if p_intMunicipioId is null or not exists (select from tblMunicipio m where m.intMunicipioId = p_intMunicipioId) then
        return query select null::integer, 4, 'Deve ser selecionado uma comarca de origem.'::text;
        return;
    end if;
    if nullif(btrim(p_strDeprecante), '') is null then
        return query select null::integer, 5, 'Informe o Nome do Juiz Deprecante.'::text;
        return;
    end if;

    perform fnTravarDadosProcesso('tblcartaprecatoria', p_intProcessoId, p_intMunicipioComarcaId);
    update tblCartaPrecatoria c
       set strNumero = btrim(p_strNumero), dtaExpedicao = p_dtaExpedicao::date, intMunicipioId = p_intMunicipioId,
           strDeprecante = btrim(p_strDeprecante),
           strPrazoCumprimento = greatest(coalesce(p_intPrazoCumprimento, 0), 0)::text
     where c.intCartaPrecatoriaId = (select min(x.intCartaPrecatoriaId) from tblCartaPrecatoria x
                                      where x.intProcessoId = p_intProcessoId
                                        and x.intMunicipioComarcaId = p_intMunicipioComarcaId)
    returning c.intCartaPrecatoriaId into v_id;
    if v_id is null then
        insert into tblCartaPrecatoria (intProcessoId, intMunicipioComarcaId, strNumero, dtaExpedicao, intMunicipioId,
                                        strDeprecante, strPrazoCumprimento)
        values (p_intProcessoId, p_intMunicipioComarcaId, btrim(p_strNumero), p_dtaExpedicao::date, p_intMunicipioId,
                btrim(p_strDeprecante), greatest(coalesce(p_intPrazoCumprimento, 0), 0)::text)
        returning tblCartaPrecatoria.intCartaPrecatoriaId into v_id;
    end if;
    return query select v_id, 0, ''::text;
end;
$$;

-- Saves the case's inquiry: updates its row (the fact date only when one is
-- given), or inserts the first one with a key from the table's sequence.
create or replace function sp_SalvarInquerito(
    p_intProcessoId integer,
    p_intMunicipioComarcaId integer,
    p_strNumero text,
    p_dtaInquerito timestamp,
    p_intDistritoPolicialId integer,
    p_strOrigem text,
    p_dtaFato timestamp)
    returns table (intInqueritoId integer, erro integer, MSG text)
    language plpgsql
    set search_path = public, pg_temp
as $$
declare
    v_id integer;
begin
    if not exists (select from tblProcesso p
                    where p.intProcessoId = p_intProcessoId and p.intMunicipioComarcaId = p_intMunicipioComarcaId) then
        return query select null::integer, 1, 'Processo não encontrado.'::text;
        return;
    end if;
    if p_intDistritoPolicialId is null
       or not exists (select from tblDistritoPolicial d
                       where d.intDistritoPolicialId = p_intDistritoPolicialId
                         and d.intMunicipioComarcaId = p_intMunicipioComarcaId) then
        return query select null::integer, 2, 'Deve ser selecionado um distrito policial.'::text;
        return;
    end if;

    perform fnTravarDadosProcesso('tblinquerito', p_intProcessoId, p_intMunicipioComarcaId);
    update tblInquerito i
       set strNumero = p_strNumero, dtaInquerito = p_dtaInquerito::date, intDistritoPolicialId = p_intDistritoPolicialId,
           strOrigem = p_strOrigem, dtaFato = coalesce(p_dtaFato::date, i.dtaFato)
     where i.intInqueritoId = (select min(x.intInqueritoId) from tblInquerito x
                                where x.intProcessoId = p_intProcessoId
                                  and x.intMunicipioComarcaId = p_intMunicipioComarcaId)
    returning i.intInqueritoId into v_id;
    if v_id is null then
        insert into tblInquerito (intProcessoId, intMunicipioComarcaId, strNumero, dtaInquerito, intDistritoPolicialId,
                                  strOrigem, dtaFato)
        values (p_intProcessoId, p_intMunicipioComarcaId, p_strNumero, p_dtaInquerito::date, p_intDistritoPolicialId,
                p_strOrigem, p_dtaFato::date)
        returning tblInquerito.intInqueritoId into v_id;
    end if;
    return query select v_id, 0, 'Dados do Inquérito salvos com sucesso !'::text;
end;
$$;

-- ---------------------------------------------------------------- the last distribution

-- Saves the last distribution of a case in one transaction: the judge,
-- clerk, bailiff and designated date, the typed reason appended on a line of
-- its own; legal aid withdrawn when asked; then the payment slip, either an
-- Internet slip registered here (p_intNumeroBoletoInternet, the number
-- without its check digit) or a slip of the district (p_intBoletoId), tied
-- to the case. The slip is checked again under the lock of its number, and
-- any refusal or failure leaves everything, the distribution included, as it
-- was. Answers the case's slip after the save.
create or replace function sp_SalvarUltimaDistribuicao(
    p_intProcessoId integer,
    p_intMunicipioComarcaId integer,
    p_intDistribuicaoId integer,
    p_intJuizId integer,
    p_intEscrivaoId integer,
    p_intOficialJusticaId integer,
    p_dtaDesignada timestamp,
    p_strMotivo text,
    p_bolRetirarAssistencia boolean,
    p_intNumeroBoletoInternet bigint,
    p_dtaPagamento timestamp,
    p_monValorBoleto numeric,
    p_intBoletoId integer)
    returns table (intBoletoId integer, erro integer, MSG text)
    language plpgsql
    set search_path = public, pg_temp
as $$
declare
    v_motivo text;
    v_boleto integer;
    v_numero bigint;
    v_status text;
    v_mensagem text;
    v_dica text;
begin
    begin
        if not exists (select from tblProcesso p
                        where p.intProcessoId = p_intProcessoId
                          and p.intMunicipioComarcaId = p_intMunicipioComarcaId) then
            raise exception 'Processo não encontrado.' using errcode = 'LU000', hint = '1';
        end if;
        if p_intJuizId is null or not exists (select from tblJuiz j where j.intJuizId = p_intJuizId) then
            raise exception 'Deve ser selecionado um Juiz para designar ao Processo.' using errcode = 'LU000', hint = '2';
        end if;
        if p_intEscrivaoId is null or not exists (select from tblEscrivao e where e.intEscrivaoId = p_intEscrivaoId) then
            raise exception 'Deve ser selecionado um Escrivão para designar ao Processo.'
                using errcode = 'LU000', hint = '3';
        end if;
        if p_intOficialJusticaId is null
           or not exists (select from tblOficialJustica o where o.intOficialJusticaId = p_intOficialJusticaId) then
            raise exception 'Deve ser selecionado um Oficial de Justiça para designar ao Processo.'
                using errcode = 'LU000', hint = '4';
        end if;

        update tblDistribuicao d
           set intJuizId = p_intJuizId, intEscrivaoId = p_intEscrivaoId, dtaDesignada = p_dtaDesignada,
               intOficialJusticaId = p_intOficialJusticaId,
               strMotivo = coalesce(d.strMotivo, '') || E'\r\n' || coalesce(p_strMotivo, '')
         where d.intDistribuicaoId = p_intDistribuicaoId
           and d.intMunicipioComarcaId = p_intMunicipioComarcaId
           and d.intProcessoId = p_intProcessoId
        returning d.strMotivo into v_motivo;
        if not found then
            raise exception 'Distribuição não encontrada para este processo.' using errcode = 'LU000', hint = '5';
        end if;

        if p_bolRetirarAssistencia then
            update tblProcesso set bolAssistenciaJudiciaria = 'N'
             where intProcessoId = p_intProcessoId and intMunicipioComarcaId = p_intMunicipioComarcaId
               and bolAssistenciaJudiciaria = 'S';
        end if;

        if p_intNumeroBoletoInternet is not null then
            perform fnTravarNumeroBoleto(p_intMunicipioComarcaId, p_intNumeroBoletoInternet);
            if exists (select from tblBoleto b
                        where b.intMunicipioComarcaId = p_intMunicipioComarcaId
                          and b.intNumeroBoleto = p_intNumeroBoletoInternet) then
                raise exception 'Boleto já cadastrado ou vinculado a outro processo.' using errcode = 'LU000', hint = '6';
            end if;
            insert into tblBoleto (intNumeroBoleto, dtaBoleto, dtaPagamento, monValorBoleto, bolCustasOuReceita,
                                   intBoletoStatusId, intPrazoValidade, intMunicipioComarcaId, bolInternet)
            values (p_intNumeroBoletoInternet, current_date, p_dtaPagamento::date, p_monValorBoleto, 'C', 2, 30,
                    p_intMunicipioComarcaId, 'S')
            returning tblBoleto.intBoletoId into v_boleto;
        elsif p_intBoletoId is not null then
            select b.intNumeroBoleto into v_numero
              from tblBoleto b where b.intBoletoId = p_intBoletoId and b.intMunicipioComarcaId = p_intMunicipioComarcaId;
            if not found then
                raise exception 'O boleto não foi encontrado em tblBoleto' using errcode = 'LU000', hint = '7';
            end if;
            perform fnTravarNumeroBoleto(p_intMunicipioComarcaId, v_numero);
            select coalesce(s.strBoletoStatus, '') into v_status
              from tblBoleto b
              left join tblBoletoStatus s on s.intBoletoStatusId = b.intBoletoStatusId
             where b.intBoletoId = p_intBoletoId and b.intMunicipioComarcaId = p_intMunicipioComarcaId;
            if not found or v_status = 'Cancelado' then
                raise exception 'O boleto não foi encontrado em tblBoleto' using errcode = 'LU000', hint = '7';
            end if;
            if exists (select from tblProcesso p
                         join tblBoleto b on b.intBoletoId = p.intBoletoId
                                         and b.intMunicipioComarcaId = p.intMunicipioComarcaId
                        where p.intMunicipioComarcaId = p_intMunicipioComarcaId
                          and b.intNumeroBoleto = v_numero
                          and p.intProcessoId <> p_intProcessoId) then
                raise exception 'O número de boleto informado já está cadastrado para outro processo.'
                    using errcode = 'LU000', hint = '8';
            end if;
            v_boleto := p_intBoletoId;
        end if;

        if v_boleto is not null then
            update tblProcesso set intBoletoId = v_boleto
             where intProcessoId = p_intProcessoId and intMunicipioComarcaId = p_intMunicipioComarcaId;
        end if;
    exception
        when sqlstate 'LU000' then
            get stacked diagnostics v_mensagem = message_text, v_dica = pg_exception_hint;
            return query select null::integer, v_dica::integer, v_mensagem;
            return;
        when string_data_right_truncation then
            return query select null::integer, 9,
                'O motivo acumulado da distribuição excede 1000 caracteres. Informe um motivo menor.'::text;
            return;
    end;
    return query select p.intBoletoId, 0, 'Operação feita com sucesso'::text
                   from tblProcesso p
                  where p.intProcessoId = p_intProcessoId and p.intMunicipioComarcaId = p_intMunicipioComarcaId;
end;
$$;

-- ---------------------------------------------------------------- rights

revoke execute on function fnVerificarExclusaoParte() from public;
revoke execute on function SP_ExcluirProcessoParte(integer, integer) from public;
revoke execute on function fnTravarDadosProcesso(text, integer, integer) from public;
revoke execute on function sp_SalvarCartaPrecatoria(integer, integer, text, timestamp, integer, text, integer)
    from public;
revoke execute on function sp_SalvarInquerito(integer, integer, text, timestamp, integer, text, timestamp)
    from public;
revoke execute on function sp_SalvarUltimaDistribuicao(integer, integer, integer, integer, integer, integer,
    timestamp, text, boolean, bigint, timestamp, numeric, integer) from public;

-- The roles whose menus open the case registration screen: the secretariat,
-- the distribution's "Cadastrar Processo" and the external distribution. The
-- procedures run with the caller's rights, so the roles hold the writes the
-- procedures do, by column where a row is only changed.
do $$
declare
    v_papel text;
begin
    foreach v_papel in array array['rolCartorio', 'rolDistribuicaoCadastroProcesso', 'rolDistribuicaoExterna']
    loop
        -- The party detail, the unlinks and the classification.
        execute format('grant update (intTipoParticipacaoId, intQualificacaoId, bolSegredoJustica, bolParteAutora)'
                       ' on tblProcessoParte to %I', v_papel);
        execute format('grant delete on tblProcessoParteAdvogado, tblProcessoParteArtigo,'
                       ' tblProcessoParteHistorico to %I', v_papel);
        execute format('grant delete on tblProcessoObjeto, tblProcessoArma, tblProcessoValor, tblProcessoCda'
                       ' to %I', v_papel);
        execute format('grant update (intCompetenciaId, intClasseCNJId, bolAssistenciaJudiciaria, intBoletoId)'
                       ' on tblProcesso to %I', v_papel);
        execute format('grant execute on function SP_ExcluirProcessoParte(integer, integer) to %I', v_papel);
        -- Precatory letter and inquiry.
        execute format('grant insert (intProcessoId, intMunicipioComarcaId, strNumero, dtaExpedicao, intMunicipioId,'
                       ' strDeprecante, strPrazoCumprimento), update (strNumero, dtaExpedicao, intMunicipioId,'
                       ' strDeprecante, strPrazoCumprimento) on tblCartaPrecatoria to %I', v_papel);
        execute format('grant insert (intProcessoId, intMunicipioComarcaId, strNumero, dtaInquerito,'
                       ' intDistritoPolicialId, strOrigem, dtaFato), update (strNumero, dtaInquerito,'
                       ' intDistritoPolicialId, strOrigem, dtaFato) on tblInquerito to %I', v_papel);
        execute format('grant usage on sequence %s to %I',
                       pg_get_serial_sequence('tblcartaprecatoria', 'intcartaprecatoriaid'), v_papel);
        execute format('grant usage on sequence %s to %I',
                       pg_get_serial_sequence('tblinquerito', 'intinqueritoid'), v_papel);
        execute format('grant execute on function fnTravarDadosProcesso(text, integer, integer) to %I', v_papel);
        execute format('grant execute on function sp_SalvarCartaPrecatoria(integer, integer, text, timestamp,'
                       ' integer, text, integer) to %I', v_papel);
        execute format('grant execute on function sp_SalvarInquerito(integer, integer, text, timestamp, integer,'
                       ' text, timestamp) to %I', v_papel);
        -- The last distribution and its slip.
        execute format('grant update (intJuizId, intEscrivaoId, dtaDesignada, intOficialJusticaId, strMotivo)'
                       ' on tblDistribuicao to %I', v_papel);
        execute format('grant insert (intNumeroBoleto, dtaBoleto, dtaPagamento, monValorBoleto, bolCustasOuReceita,'
                       ' intBoletoStatusId, intPrazoValidade, intMunicipioComarcaId, bolInternet) on tblBoleto to %I',
                       v_papel);
        execute format('grant usage on sequence %s to %I', pg_get_serial_sequence('tblboleto', 'intboletoid'),
                       v_papel);
        execute format('grant execute on function fnTravarNumeroBoleto(integer, bigint) to %I', v_papel);
        execute format('grant execute on function sp_SalvarUltimaDistribuicao(integer, integer, integer, integer,'
                       ' integer, integer, timestamp, text, boolean, bigint, timestamp, numeric, integer) to %I',
                       v_papel);
    end loop;
end
$$;
