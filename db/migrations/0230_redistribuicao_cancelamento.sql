-- Redistributing, cancelling and reactivating a case, correcting a recorded
-- distribution, and the exceptional periods of a district.
--
-- Lock order, as every writer of a case keeps it: the rows of tblProcesso
-- first, in ascending case id, then the counters of the competences, in
-- ascending competence id (fnTravarContadores).

-- ---------------------------------------------------------------- reference rows

-- The distribution types the redistribution form offers: every type unless
-- marked otherwise.
alter table tblTipoDistribuicao add column if not exists bolRedistribuicao char(1) not null default 'S'
    check (bolRedistribuicao in ('S', 'N'));

-- Why a case is redistributed; a cancelled reason is no longer offered.
create table if not exists tblMotivoRedistribuicao (
    intMotivoRedistribuicaoId integer primary key,
    strMotivoRedistribuicao varchar(200) not null,
    bolCancelado char(1) not null default 'N' check (bolCancelado in ('S', 'N'))
);
insert into tblMotivoRedistribuicao (intMotivoRedistribuicaoId, strMotivoRedistribuicao) values
    (1, 'Impedimento do juiz'),
    (2, 'Suspeição do juiz'),
    (3, 'Incompetência do juízo'),
    (4, 'Conexão ou continência'),
    (5, 'Erro no cadastro da distribuição'),
    (6, 'Instalação de nova vara')
on conflict do nothing;

-- The movements the cancel and the reactivation record.
insert into tblTipoMovimentoCNJ (intTipoMovimentoCNJId, strTipoMovimentoCNJ, bolUltimoNivel) values
    (488, 'Cancelamento da Distribuição', 'S'),
    (849, 'Reativação', 'S')
on conflict do nothing;

-- ---------------------------------------------------------------- the distribution row

-- The movement written with each distribution, so that a case's latest
-- movement tells which distribution it recorded.
alter table tblDistribuicao add column if not exists intMovimentoId integer;
update tblDistribuicao d
   set intMovimentoId = (select m.intMovimentoId from tblMovimento m
                          where m.intMunicipioComarcaId = d.intMunicipioComarcaId
                            and m.intProcessoId = d.intProcessoId and m.dtaMovimento = d.dtaDistribuicao
                            and m.intTipoMovimentoCNJId in (26, 36)
                          order by m.intMovimentoId desc limit 1)
 where d.intMovimentoId is null;

-- A reason of up to 5000 characters. The views that show the column are
-- dropped and made again as they were, with their options and rights.
do $$
declare
    v record;
    v_vistas jsonb := '[]'::jsonb;
    v_item jsonb;
    v_direito record;
begin
    for v in
        with recursive dependentes(oid, nivel) as (
            select distinct r.ev_class, 1
              from pg_depend d
              join pg_rewrite r on r.oid = d.objid
             where d.classid = 'pg_rewrite'::regclass and d.refobjid = 'tbldistribuicao'::regclass
               and d.refobjsubid = (select a.attnum from pg_attribute a
                                     where a.attrelid = 'tbldistribuicao'::regclass and a.attname = 'strmotivo')
               and r.ev_class <> 'tbldistribuicao'::regclass
            union all
            select distinct r.ev_class, x.nivel + 1
              from dependentes x
              join pg_depend d on d.refobjid = x.oid and d.classid = 'pg_rewrite'::regclass
              join pg_rewrite r on r.oid = d.objid
             where r.ev_class <> x.oid)
        select c.oid, c.relname, max(x.nivel) as nivel
          from dependentes x join pg_class c on c.oid = x.oid
         group by c.oid, c.relname
         order by max(x.nivel), c.relname
    loop
        v_vistas := v_vistas || jsonb_build_object(
            'nome', v.relname, 'nivel', v.nivel, 'definicao', pg_get_viewdef(v.oid, true),
            'opcoes', (select coalesce(array_to_string(c.reloptions, ', '), '') from pg_class c where c.oid = v.oid),
            'direitos', (select coalesce(jsonb_agg(jsonb_build_object(
                                    'papel', case when a.grantee = 0 then 'public' else a.grantee::regrole::text end,
                                    'direito', a.privilege_type)), '[]'::jsonb)
                           from pg_class c, aclexplode(c.relacl) a
                          where c.oid = v.oid and a.grantee <> c.relowner));
    end loop;
    for v_item in select e from jsonb_array_elements(v_vistas) e order by (e ->> 'nivel')::integer desc
    loop
        execute format('drop view if exists %I', v_item ->> 'nome');
    end loop;
    alter table tblDistribuicao alter column strMotivo type varchar(5000);
    for v_item in select e from jsonb_array_elements(v_vistas) e order by (e ->> 'nivel')::integer
    loop
        execute format('create view %I %s as %s', v_item ->> 'nome',
                       case when v_item ->> 'opcoes' <> '' then 'with (' || (v_item ->> 'opcoes') || ')' else '' end,
                       v_item ->> 'definicao');
        for v_direito in select d ->> 'papel' as papel, d ->> 'direito' as direito
                           from jsonb_array_elements(v_item -> 'direitos') d
        loop
            execute format('grant %s on %I to %s', v_direito.direito, v_item ->> 'nome', v_direito.papel);
        end loop;
    end loop;
end
$$;

-- The hub's save of the latest distribution, as before, with the reason's
-- new limit in its message.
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
                'O motivo acumulado da distribuição excede 5000 caracteres. Informe um motivo menor.'::text;
            return;
    end;
    return query select p.intBoletoId, 0, 'Operação feita com sucesso'::text
                   from tblProcesso p
                  where p.intProcessoId = p_intProcessoId and p.intMunicipioComarcaId = p_intMunicipioComarcaId;
end;
$$;

-- The distribution, its movement (recorded on the distribution too), the
-- case's reference row and the record of the draw, as before.
create or replace function fnGravarLinhasDistribuicao(
    p_intMunicipioComarcaId integer, p_intProcessoId integer, p_data timestamp, p_intTipoDistribuicaoId integer,
    p_intVaraId integer, p_intCartorioId integer, p_intJuizId integer, p_intEscrivaoId integer,
    p_intOficialJusticaId integer, p_intProcessoReferenciaId integer, p_strMotivo text, p_intUsuarioId integer,
    p_bolDistribuicaoOuRedistribuicao text, p_bolRedistribuicaoNormal text, p_bolRedistribuicaoEspecial text,
    p_intMotivoRedistribuicaoId integer, p_intJuizExcluidoId integer, p_intSetorId integer,
    p_intCompetenciaId integer, p_sorteio jsonb, p_strMovimento text, p_intProcessoStatusHistoricoId integer)
    returns integer
    language plpgsql
    set search_path = public, pg_temp
    as $$
declare
    v_distribuicaoId integer;
    v_movimentoId integer;
begin
    v_movimentoId := fnGravarMovimento(
        p_intMunicipioComarcaId, p_intProcessoId,
        case when p_bolDistribuicaoOuRedistribuicao = 'R' then 36 else 26 end, p_strMovimento, p_intUsuarioId,
        nullif(p_intSetorId, 0), nullif(p_intSetorId, 0), null, null, p_data);

    insert into tblDistribuicao as d (intMunicipioComarcaId, intProcessoId, dtaDistribuicao, intTipoDistribuicaoId,
                                      intVaraId, intCartorioId, intOficialJusticaId, intJuizId,
                                      intProcessoReferenciaId, strMotivo, intUsuarioId,
                                      bolDistribuicaoOuRedistribuicao, intEscrivaoId, bolRedistribuicaoNormal,
                                      bolRedistribuicaoEspecial, intMotivoRedistribuicaoId, intJuizExcluidoId,
                                      intMovimentoId)
    values (p_intMunicipioComarcaId, p_intProcessoId, p_data, p_intTipoDistribuicaoId, p_intVaraId, p_intCartorioId,
            p_intOficialJusticaId, p_intJuizId, nullif(p_intProcessoReferenciaId, 0), p_strMotivo, p_intUsuarioId,
            p_bolDistribuicaoOuRedistribuicao, p_intEscrivaoId, p_bolRedistribuicaoNormal,
            p_bolRedistribuicaoEspecial, nullif(p_intMotivoRedistribuicaoId, -1), nullif(p_intJuizExcluidoId, 0),
            v_movimentoId)
    returning d.intDistribuicaoId into v_distribuicaoId;

    insert into tblProcessoReferencia as r (intProcessoId, intMunicipioComarcaId, intDistribuicaoId, intMovimentoId,
                                            intProcessoStatusHistoricoId)
    values (p_intProcessoId, p_intMunicipioComarcaId, v_distribuicaoId, v_movimentoId, p_intProcessoStatusHistoricoId)
    on conflict (intProcessoId, intMunicipioComarcaId)
        do update set intDistribuicaoId = excluded.intDistribuicaoId, intMovimentoId = excluded.intMovimentoId,
                      intProcessoStatusHistoricoId = coalesce(excluded.intProcessoStatusHistoricoId,
                                                              r.intProcessoStatusHistoricoId);

    if p_sorteio is not null then
        insert into tblSorteioDistribuicao (intMunicipioComarcaId, intCompetenciaId, intProcessoId, intDistribuicaoId,
                                            dtaSorteio, intUsuarioId, intJuizExcluidoId, intVaraExcluidaId,
                                            jsnCandidatas, jsnEmpatadas, jsnCartorios, intValorAleatorio,
                                            intVaraId, intCartorioId)
        values (p_intMunicipioComarcaId, p_intCompetenciaId, p_intProcessoId, v_distribuicaoId, clock_timestamp(),
                p_intUsuarioId, nullif(p_intJuizExcluidoId, 0), (p_sorteio ->> 'intVaraExcluidaId')::integer,
                p_sorteio -> 'candidatas', p_sorteio -> 'empatadas', p_sorteio -> 'cartorios',
                (p_sorteio ->> 'aleatorio')::bigint, p_intVaraId, p_intCartorioId);
    end if;
    return v_distribuicaoId;
end
$$;

-- ---------------------------------------------------------------- redistribution

-- The case's row is locked alone, together with its active appended cases
-- in ascending id; only then are its current court, office, competence and
-- sector read, by statements of their own that see what a redistribution
-- queued ahead of this one committed. So the court a draw leaves out (and a
-- correction gives its case back) is the one the case is in now. Under the
-- lock the rules the form checked before are checked again: the case in the
-- distribution sector (districts of more than one court), not sent away
-- without coming back, not appended to an active case. Every case that
-- moves counts for its new court in its own competence; a correction takes
-- the count back from the court each case leaves.
create or replace function fnRedistribuirProcesso(
    p_TipoDistribuicao integer, p_DistribuicaoouRedistribuicao text, p_RedistribuicaoNormal text,
    p_UsuarioId integer, p_ProcessoID integer, p_MunicipioComarcaID integer, p_ProcessoReferenciaID integer,
    p_VaraID integer, p_SecretariaID integer, p_Motivo text, p_ClasseCNJId integer, p_CompetenciaId integer,
    p_intMotivoRedistribuicaoid integer, p_JuizExcluidoId integer, p_bolEspecial char(1))
    returns tpResultadoDistribuicao
    language plpgsql
    set search_path = public, pg_temp
    as $$
declare
    v_comarca integer := p_MunicipioComarcaID;
    v_data timestamp;
    v_atual record;
    v_remessa record;
    v_principal text;
    v_competencia integer;
    v_escolha record;
    -- The callers send 'N' for an ordinary redistribution and 'S' for the
    -- one that corrects a typing error.
    v_correcao boolean := fnFlagDistribuicao(p_RedistribuicaoNormal) = 'S';
    v_flag char(1) := case when upper(btrim(coalesce(p_DistribuicaoouRedistribuicao, ''))) = 'D' then 'D' else 'R' end;
    v_juizId integer;
    v_escrivaoId integer;
    v_distribuicaoId integer;
    v_competenciaTravada integer;
    v_apensos integer[];
    v_apenso record;
    v_mensagem text;
    v_dica text;
begin
    perform fnVerificarUsuarioDistribuicao(p_UsuarioId, v_comarca);
    v_data := getdate();

    if p_TipoDistribuicao is null
       or not exists (select from tblTipoDistribuicao t
                       where t.intTipoDistribuicaoId = p_TipoDistribuicao and t.bolRedistribuicao = 'S')
       or p_TipoDistribuicao not in (1, 2, 3, 4, 12) then
        perform fnRecusarDistribuicao(7, 'Tipo de distribuição inválido.');
    end if;
    if p_TipoDistribuicao = 2 and p_ProcessoReferenciaID = p_ProcessoID then
        perform fnRecusarDistribuicao(2, 'Um processo não pode depender de si mesmo.');
    end if;

    -- The case and its active appended cases, locked in ascending id; a case
    -- appended meanwhile is locked after them.
    v_apensos := array(select a.intProcessoApensadoId from tblProcessoApenso a
                        where a.intMunicipioComarcaId = v_comarca and a.intProcessoPrincipalId = p_ProcessoID
                          and a.intProcessoApensadoId <> p_ProcessoID);
    perform 1 from tblProcesso p
      where p.intMunicipioComarcaId = v_comarca and p.intProcessoId = any(v_apensos || p_ProcessoID)
      order by p.intProcessoId
        for update;
    perform 1 from tblProcesso p
      where p.intMunicipioComarcaId = v_comarca and p.intProcessoId <> all(v_apensos || p_ProcessoID)
        and p.intProcessoId in (select a.intProcessoApensadoId from tblProcessoApenso a
                                 where a.intMunicipioComarcaId = v_comarca and a.intProcessoPrincipalId = p_ProcessoID)
      order by p.intProcessoId
        for update;

    -- Read after the lock.
    select p.intCompetenciaId, p.intSetorId, p.strNumeroUnico, d.intVaraId, d.intCartorioId into v_atual
      from tblProcesso p
      join tblProcessoReferencia pr on pr.intProcessoId = p.intProcessoId and pr.intMunicipioComarcaId = p.intMunicipioComarcaId
      join tblDistribuicao d on d.intDistribuicaoId = pr.intDistribuicaoId and d.intMunicipioComarcaId = pr.intMunicipioComarcaId
     where p.intMunicipioComarcaId = v_comarca and p.intProcessoId = p_ProcessoID;
    if not found then
        perform fnRecusarDistribuicao(20, 'Processo não encontrado nesta comarca ou ainda não distribuído.');
    end if;
    v_competencia := coalesce(nullif(p_CompetenciaId, 0), v_atual.intCompetenciaId);
    if coalesce(p_ClasseCNJId, 0) > 0
       and not exists (select from tblCompetenciaClasseCNJ cc
                        where cc.intCompetenciaId = v_competencia and cc.intClasseCNJId = p_ClasseCNJId) then
        perform fnRecusarDistribuicao(5, 'A classe não pertence à competência escolhida.');
    end if;

    if (select count(*) from tblVara v where v.intMunicipioComarcaId = v_comarca) >= 2
       and v_atual.intSetorId is distinct from 205 then
        perform fnRecusarDistribuicao(21, 'Processo não se encontra na distribuição');
    end if;
    select coalesce(pr.intMovimentoRecebimentoId, 0) as recebimento, coalesce(pr.intMovimentoRemessaId, 0) as remessa,
           s.strSetor
      into v_remessa
      from tblProcessoReferencia pr
      join tblMovimento m on m.intMovimentoId = pr.intMovimentoRemessaId and m.intMunicipioComarcaId = pr.intMunicipioComarcaId
      join tblSetor s on s.intSetorId = m.intSetorDestinoId
     where pr.intMunicipioComarcaId = v_comarca and pr.intProcessoId = p_ProcessoID;
    if found and v_remessa.recebimento < v_remessa.remessa then
        perform fnRecusarDistribuicao(22, 'Impossível redistribuir. ' || chr(13) || 'O processo '
                                          || coalesce(v_atual.strNumeroUnico, '') || ' foi remetido ao setor '
                                          || coalesce(v_remessa.strSetor, '') || '.' || chr(13) || chr(13)
                                          || 'Esse setor deve fazer o recebimento e devolver o processo para a '
                                          || 'distribuição para que possa ser redistribuído.');
    end if;
    select v.strNumeroUnico into v_principal
      from tblProcessoApenso a
      join viewProcesso v on v.intProcessoId = a.intProcessoPrincipalId and v.intMunicipioComarcaId = a.intMunicipioComarcaId
     where a.intMunicipioComarcaId = v_comarca and a.intProcessoApensadoId = p_ProcessoID
       and v.intProcessoStatusId in (1, 2)
     limit 1;
    if found then
        perform fnRecusarDistribuicao(23, 'Impossível redistribuir. ' || chr(13) || 'O processo '
                                          || coalesce(v_atual.strNumeroUnico, '') || ' está apensado ao processo '
                                          || coalesce(v_principal, '') || ' (processo principal).' || chr(13)
                                          || 'Redistribua a partir do processo ' || coalesce(v_principal, '') || '.');
    end if;

    -- The active appended cases that follow, each with where it is now.
    create temporary table if not exists tmpApensosRedistribuicao (
        intProcessoId integer, intCompetenciaId integer, intVaraId integer, intCartorioId integer
    ) on commit drop;
    truncate tmpApensosRedistribuicao;
    insert into tmpApensosRedistribuicao
    select a.intProcessoApensadoId, p.intCompetenciaId, d.intVaraId, d.intCartorioId
      from tblProcessoApenso a
      join viewProcesso v on v.intProcessoId = a.intProcessoApensadoId and v.intMunicipioComarcaId = a.intMunicipioComarcaId
      join tblProcesso p on p.intProcessoId = a.intProcessoApensadoId and p.intMunicipioComarcaId = a.intMunicipioComarcaId
      join tblProcessoReferencia pr on pr.intProcessoId = p.intProcessoId and pr.intMunicipioComarcaId = p.intMunicipioComarcaId
      join tblDistribuicao d on d.intDistribuicaoId = pr.intDistribuicaoId and d.intMunicipioComarcaId = pr.intMunicipioComarcaId
     where a.intMunicipioComarcaId = v_comarca and a.intProcessoPrincipalId = p_ProcessoID
       and a.intProcessoApensadoId <> p_ProcessoID and v.intProcessoStatusId in (1, 2);

    -- The counters of every competence touched, in one order.
    for v_competenciaTravada in
        select distinct c
          from unnest(array[v_competencia, v_atual.intCompetenciaId]
                      || array(select t.intCompetenciaId from tmpApensosRedistribuicao t)) c
         where c is not null
         order by c
    loop
        perform fnTravarContadores(v_comarca, v_competenciaTravada);
    end loop;

    -- A draw sends the case to another court than the one it leaves.
    select * into v_escolha
      from fnEscolherVaraDistribuicao(p_TipoDistribuicao, v_comarca, v_competencia, v_data, p_VaraID, p_SecretariaID,
                                      p_ProcessoReferenciaID, p_JuizExcluidoId,
                                      case when p_TipoDistribuicao = 1 then v_atual.intVaraId end);

    if v_correcao then
        perform fnContarDistribuicao(v_comarca, v_atual.intCompetenciaId, v_atual.intVaraId, v_atual.intCartorioId, -1);
    end if;
    perform fnContarDistribuicao(v_comarca, v_competencia, v_escolha.o_intVaraId, v_escolha.o_intCartorioId, 1);

    update tblProcesso p
       set intCompetenciaId = v_competencia,
           intClasseCNJId = coalesce(nullif(p_ClasseCNJId, 0), p.intClasseCNJId)
     where p.intMunicipioComarcaId = v_comarca and p.intProcessoId = p_ProcessoID;

    v_juizId := fnJuizDaDistribuicao(v_comarca, v_escolha.o_intVaraId, v_data, p_JuizExcluidoId);
    v_escrivaoId := fnEscrivaoEmExercicio(v_comarca, v_escolha.o_intCartorioId, v_data);
    v_distribuicaoId := fnGravarDistribuicao(
        v_comarca, p_ProcessoID, v_data, p_TipoDistribuicao, v_escolha.o_intVaraId, v_escolha.o_intCartorioId,
        v_juizId, v_escrivaoId, null, case when p_TipoDistribuicao = 2 then p_ProcessoReferenciaID end, p_Motivo,
        p_UsuarioId, v_flag, case when v_correcao then 'N' else 'S' end, p_bolEspecial, p_intMotivoRedistribuicaoid,
        p_JuizExcluidoId, v_atual.intSetorId, v_competencia, v_escolha.o_sorteio);

    for v_apenso in select t.* from tmpApensosRedistribuicao t order by t.intProcessoId
    loop
        if v_correcao then
            perform fnContarDistribuicao(v_comarca, v_apenso.intCompetenciaId, v_apenso.intVaraId,
                                         v_apenso.intCartorioId, -1);
        end if;
        perform fnContarDistribuicao(v_comarca, v_apenso.intCompetenciaId, v_escolha.o_intVaraId,
                                     v_escolha.o_intCartorioId, 1);
        perform fnGravarDistribuicao(
            v_comarca, v_apenso.intProcessoId, v_data, 2, v_escolha.o_intVaraId, v_escolha.o_intCartorioId, v_juizId,
            v_escrivaoId, null, p_ProcessoID, p_Motivo, p_UsuarioId, 'R', case when v_correcao then 'N' else 'S' end,
            p_bolEspecial, p_intMotivoRedistribuicaoid, null, v_atual.intSetorId, v_apenso.intCompetenciaId, null);
    end loop;

    return fnResultadoDistribuicao(v_comarca, p_ProcessoID, v_distribuicaoId);
exception
    when sqlstate 'LD000' then
        get stacked diagnostics v_mensagem = message_text, v_dica = pg_exception_hint;
        return fnResultadoRecusa(v_dica::integer, v_mensagem, p_ProcessoID);
    when others then
        raise log 'fnRedistribuirProcesso: % (SQLSTATE %)', sqlerrm, sqlstate;
        return fnResultadoRecusa(99, 'Erro ao redistribuir o processo: ' || fnTextoFalha(sqlstate), p_ProcessoID);
end
$$;

-- ---------------------------------------------------------------- change history of a distribution

-- Every change of a recorded distribution's columns: who (the connected
-- login and its user), when, which column, the value before and after.
create table if not exists tblDistribuicaoHistorico (
    intDistribuicaoHistoricoId integer generated by default as identity primary key,
    intDistribuicaoId integer not null,
    intMunicipioComarcaId integer not null,
    intProcessoId integer not null,
    dtaAlteracao timestamp not null default clock_timestamp(),
    strLogin varchar(100) not null,
    intUsuarioId integer,
    strColuna varchar(100) not null,
    strValorAnterior text,
    strValorNovo text
);
create index if not exists tblDistribuicaoHistorico_distribuicao
    on tblDistribuicaoHistorico (intDistribuicaoId, intMunicipioComarcaId);
create index if not exists tblDistribuicaoHistorico_processo
    on tblDistribuicaoHistorico (intProcessoId, intMunicipioComarcaId);

alter table tblDistribuicaoHistorico enable row level security;
drop policy if exists polSegredoJustica on tblDistribuicaoHistorico;
create policy polSegredoJustica on tblDistribuicaoHistorico
    using (exists (select from tblProcesso p
                    where p.intProcessoId = tblDistribuicaoHistorico.intProcessoId
                      and p.intMunicipioComarcaId = tblDistribuicaoHistorico.intMunicipioComarcaId))
    with check (true);

-- Written by the trigger alone, with its owner's rights: nobody writes or
-- changes the history directly.
create or replace function fnTrgDistribuicaoHistorico() returns trigger
    language plpgsql security definer
    set search_path = public, pg_temp
    as $$
declare
    v_antes jsonb := to_jsonb(old);
    v_depois jsonb := to_jsonb(new);
    v_coluna text;
    v_usuarioId integer;
begin
    -- A district moved to another municipality id corrects nothing.
    if new.intMunicipioComarcaId is distinct from old.intMunicipioComarcaId then
        return null;
    end if;
    select u.intUsuarioId into v_usuarioId
      from tblUsuario u where lower(btrim(u.strUsuario)) = session_user::text
     order by u.intUsuarioId limit 1;
    for v_coluna in select k from jsonb_object_keys(v_depois) k order by k
    loop
        if (v_antes -> v_coluna) is distinct from (v_depois -> v_coluna) then
            insert into tblDistribuicaoHistorico (intDistribuicaoId, intMunicipioComarcaId, intProcessoId, strLogin,
                                                  intUsuarioId, strColuna, strValorAnterior, strValorNovo)
            values (new.intDistribuicaoId, new.intMunicipioComarcaId, new.intProcessoId, session_user::text,
                    v_usuarioId, v_coluna, v_antes ->> v_coluna, v_depois ->> v_coluna);
        end if;
    end loop;
    return null;
end
$$;
revoke execute on function fnTrgDistribuicaoHistorico() from public;

drop trigger if exists trgDistribuicaoHistorico on tblDistribuicao;
-- The columns a recorded distribution is corrected in.
create trigger trgDistribuicaoHistorico
    after update of strMotivo, intJuizId, intEscrivaoId, intOficialJusticaId, dtaDesignada on tblDistribuicao
    for each row execute function fnTrgDistribuicaoHistorico();

-- ---------------------------------------------------------------- cancel and reactivation

-- Cancels the distribution of a case, under the case's lock: refused when
-- its current status is 4 to 8 (5 is what the cancel leads to), without a
-- judge or a reason. Writes status 5, a movement of type 488 with the judge
-- and the reason, and gives the court and office the case leaves their
-- count back.
create or replace function SP_CancelarDistribuicao(
    intProcessoId integer, intMunicipioComarcaId integer, Juiz integer, strMotivo text, bolisentaCustas text,
    strJustificativaIsencaoCustas text, intUsuarioId integer, bolMostraSelect text)
    returns table (interro integer, msg text)
    language plpgsql security definer
    set search_path = public, pg_temp
    as $$
declare
    v_comarca constant integer := SP_CancelarDistribuicao.intMunicipioComarcaId;
    v_caso constant integer := SP_CancelarDistribuicao.intProcessoId;
    v_usuario constant integer := SP_CancelarDistribuicao.intUsuarioId;
    v_status record;
    v_atual record;
    v_mensagem text;
    v_dica text;
begin
    perform fnVerificarUsuarioDistribuicao(v_usuario, v_comarca);
    if coalesce(Juiz, 0) <= 0 or not exists (select from tblJuiz j where j.intJuizId = Juiz) then
        return query select 2, 'Informe o juiz'::text;
        return;
    end if;
    if coalesce(btrim(strMotivo), '') = '' then
        return query select 3, 'Informe a justificativa'::text;
        return;
    end if;
    perform 1 from tblProcesso p
     where p.intProcessoId = v_caso and p.intMunicipioComarcaId = v_comarca
       for update;
    if not found then
        return query select 4, 'Processo não encontrado.'::text;
        return;
    end if;
    select s.intProcessoStatusId, s.strProcessoStatus into v_status
      from tblProcessoStatus s where s.intProcessoStatusId = fnStatusAtualProcesso(v_comarca, v_caso);
    if v_status.intProcessoStatusId = 5 then
        return query select 5, ('Processo já está com ' || v_status.strProcessoStatus)::text;
        return;
    elsif v_status.intProcessoStatusId in (4, 6, 7, 8) then
        return query select 5, ('Este Processo está ' || v_status.strProcessoStatus)::text;
        return;
    end if;
    select p.intCompetenciaId, d.intVaraId, d.intCartorioId into v_atual
      from tblProcesso p
      join tblProcessoReferencia pr on pr.intProcessoId = p.intProcessoId and pr.intMunicipioComarcaId = p.intMunicipioComarcaId
      join tblDistribuicao d on d.intDistribuicaoId = pr.intDistribuicaoId and d.intMunicipioComarcaId = pr.intMunicipioComarcaId
     where p.intProcessoId = v_caso and p.intMunicipioComarcaId = v_comarca;
    if not found then
        return query select 6, 'Processo ainda não distribuído.'::text;
        return;
    end if;

    perform fnGravarStatusProcesso(v_comarca, v_caso, 5, v_usuario);
    perform fnGravarMovimento(v_comarca, v_caso, 488, strMotivo, v_usuario, null, null, Juiz, null, null,
                              jsonb_build_object('bolIsentaCustas', case when bolisentaCustas = 'S' then 'S' else 'N' end,
                                                 'strJustificativaIsencaoCustas',
                                                 coalesce(strJustificativaIsencaoCustas, '')));
    perform fnTravarContadores(v_comarca, v_atual.intCompetenciaId);
    perform fnContarDistribuicao(v_comarca, v_atual.intCompetenciaId, v_atual.intVaraId, v_atual.intCartorioId, -1);
    return query select 0, ''::text;
exception
    when sqlstate 'LD000' then
        get stacked diagnostics v_mensagem = message_text, v_dica = pg_exception_hint;
        return query select v_dica::integer, v_mensagem;
    when others then
        raise log 'SP_CancelarDistribuicao: % (SQLSTATE %)', sqlerrm, sqlstate;
        return query select 99, fnTextoFalha(sqlstate);
end
$$;

-- Brings a case back into progress, under its lock: only from status 3, 4,
-- 5, 7 or 8, with a justification; judge 0 is a judge from outside. Writes
-- status 2 and a movement of type 849; a case whose distribution had been
-- cancelled counts again for its court.
create or replace function SP_ReativarProcesso(
    intProcessoId integer, intMunicipioComarcaId integer, Juiz integer, strMotivo text, bolIsentaCustas text,
    intUsuarioId integer, bolMostraSelect text)
    returns table (interro integer, msg text)
    language plpgsql security definer
    set search_path = public, pg_temp
    as $$
declare
    v_comarca constant integer := SP_ReativarProcesso.intMunicipioComarcaId;
    v_caso constant integer := SP_ReativarProcesso.intProcessoId;
    v_usuario constant integer := SP_ReativarProcesso.intUsuarioId;
    v_status integer;
    v_atual record;
    v_mensagem text;
    v_dica text;
begin
    perform fnVerificarUsuarioDistribuicao(v_usuario, v_comarca);
    if coalesce(btrim(strMotivo), '') = '' then
        return query select 3, 'Informe a justificativa'::text;
        return;
    end if;
    if coalesce(Juiz, 0) < 0 or (coalesce(Juiz, 0) > 0 and not exists (select from tblJuiz j where j.intJuizId = Juiz))
    then
        return query select 2, 'Informe o juiz'::text;
        return;
    end if;
    perform 1 from tblProcesso p
     where p.intProcessoId = v_caso and p.intMunicipioComarcaId = v_comarca
       for update;
    if not found then
        return query select 4, 'Processo não encontrado.'::text;
        return;
    end if;
    v_status := fnStatusAtualProcesso(v_comarca, v_caso);
    if v_status not in (3, 4, 5, 7, 8) then
        return query select 1, ('Este processo não se encontra em um desses estados: ' || chr(13) || '#sobrestado/extinto/baixado'
                                || chr(13) || '#arquivado definitivamente' || chr(13)
                                || '#ou com a distribuição cancelada')::text;
        return;
    end if;

    perform fnGravarStatusProcesso(v_comarca, v_caso, 2, v_usuario);
    perform fnGravarMovimento(v_comarca, v_caso, 849, strMotivo, v_usuario, null, null, nullif(Juiz, 0), null, null,
                              jsonb_build_object('bolIsentaCustas', case when bolIsentaCustas = 'S' then 'S' else 'N' end));
    if v_status = 5 then
        select p.intCompetenciaId, d.intVaraId, d.intCartorioId into v_atual
          from tblProcesso p
          join tblProcessoReferencia pr on pr.intProcessoId = p.intProcessoId and pr.intMunicipioComarcaId = p.intMunicipioComarcaId
          join tblDistribuicao d on d.intDistribuicaoId = pr.intDistribuicaoId and d.intMunicipioComarcaId = pr.intMunicipioComarcaId
         where p.intProcessoId = v_caso and p.intMunicipioComarcaId = v_comarca;
        if found then
            perform fnTravarContadores(v_comarca, v_atual.intCompetenciaId);
            perform fnContarDistribuicao(v_comarca, v_atual.intCompetenciaId, v_atual.intVaraId, v_atual.intCartorioId,
                                         1);
        end if;
    end if;
    return query select 0, ''::text;
exception
    when sqlstate 'LD000' then
        get stacked diagnostics v_mensagem = message_text, v_dica = pg_exception_hint;
        return query select v_dica::integer, v_mensagem;
    when others then
        raise log 'SP_ReativarProcesso: % (SQLSTATE %)', sqlerrm, sqlstate;
        return query select 99, fnTextoFalha(sqlstate);
end
$$;

-- ---------------------------------------------------------------- exceptional periods

-- Creates an exceptional period of a district, or of every district of the
-- server. Dates are texts "dd/mm/yyyy"; the period covers its whole last
-- day (its readers compare with between). Only the configuration profile
-- may create one for another district than the session's or replicate it.
create or replace function sp_CadastrarPeriodoExcepcional(
    dtaInicio text, dtaTermino text, strMotivo text, chrTipo text, intMunicipioComarcaId integer,
    bolReplicar text, strLogin text, intUsuarioId integer, erroSaida integer default null,
    msgSaida text default null)
    returns table (erro integer, msg text)
    language plpgsql security definer
    set search_path = public, pg_temp
    as $$
declare
    v_inicio date;
    v_fim date;
    v_replicar boolean := upper(coalesce(bolReplicar, 'N')) = 'S';
    v_tipo text := upper(btrim(coalesce(chrTipo, '')));
    v_comarca constant integer := sp_CadastrarPeriodoExcepcional.intMunicipioComarcaId;
    v_configuracao boolean;
    v_mensagem text;
    v_dica text;
begin
    if nullif(btrim(coalesce(dtaInicio, '')), '') is null or nullif(btrim(coalesce(dtaTermino, '')), '') is null then
        return query select 1, 'O(s) campos com data deve(m) ser preenchido(s).'::text;
        return;
    end if;
    begin
        v_inicio := to_date(btrim(dtaInicio), 'DD/MM/YYYY');
        v_fim := to_date(btrim(dtaTermino), 'DD/MM/YYYY');
    exception when others then
        return query select 1, 'Uma das datas informadas é inválida.'::text;
        return;
    end;
    if v_inicio > v_fim then
        return query select 2, 'A data inicial NÃO pode ser maior que a data final.'::text;
        return;
    end if;
    if v_tipo not in ('P', 'A') then
        return query select 3, 'Objetivo do período inválido.'::text;
        return;
    end if;
    if nullif(btrim(coalesce(strMotivo, '')), '') is null then
        return query select 4, 'Informe o número e a data do ofício.'::text;
        return;
    end if;
    -- The user recorded is the connected one.
    if not exists (select from pg_roles r where r.rolname = session_user and r.rolsuper)
       and not exists (select from tblUsuario u
                        where u.intUsuarioId = sp_CadastrarPeriodoExcepcional.intUsuarioId
                          and lower(btrim(u.strUsuario)) = session_user::text and u.bolAtivo = 'S') then
        return query select -1, 'O usuário informado não é o usuário conectado.'::text;
        return;
    end if;

    -- The session's own district, unless the profile configures the system.
    v_configuracao := exists (select from pg_roles r where r.rolname = session_user and r.rolsuper)
                      or pg_has_role(fnPapelSessao(), 'rolConfiguracao', 'member');
    if v_replicar and not v_configuracao then
        return query select 5, 'Somente a configuração do sistema pode replicar um período para todas as comarcas.'::text;
        return;
    end if;
    -- Another district: one where the session's profile is not the user's.
    if not v_configuracao
       and not exists (select from tblUsuarioPerfil up
                         join tblUsuario u on u.intUsuarioId = up.intUsuarioId
                         join tblPerfil pf on pf.intPerfilId = up.intPerfilId
                        where lower(btrim(u.strUsuario)) = session_user::text and u.bolAtivo = 'S'
                          and up.bolAtivo = 'S' and up.intMunicipioId = v_comarca
                          and pf.strUsuarioPerfil = fnPapelSessao()) then
        return query select 6, 'Somente a configuração do sistema pode criar um período para outra comarca.'::text;
        return;
    end if;

    insert into tblPeriodoExcepcional (intMunicipioComarcaId, dtaInicio, dtaTermino, strMotivo, chrTipo)
    select c.intMunicipioId, v_inicio::timestamp, v_fim::timestamp + interval '1 day' - interval '1 microsecond',
           left(strMotivo, 500), v_tipo
      from (select distinct cf.intMunicipioId from tblConfig cf where v_replicar
            union
            select v_comarca where not v_replicar) c;
    return query select 0, ''::text;
exception
    when sqlstate 'LD000' then
        get stacked diagnostics v_mensagem = message_text, v_dica = pg_exception_hint;
        return query select v_dica::integer, v_mensagem;
    when others then
        raise log 'sp_CadastrarPeriodoExcepcional: % (SQLSTATE %)', sqlerrm, sqlstate;
        return query select 99, fnTextoFalha(sqlstate);
end
$$;

-- ---------------------------------------------------------------- rights

revoke execute on function SP_CancelarDistribuicao(integer, integer, integer, text, text, text, integer, text),
    SP_ReativarProcesso(integer, integer, integer, text, text, integer, text),
    sp_CadastrarPeriodoExcepcional(text, text, text, text, integer, text, text, integer, integer, text)
    from public;

-- "Redistribuição de Processo" and "Redistribuição Especial" of the pre-distribution menu.
grant execute on function SP_DistribuicaoLote, SP_DistribuicaoLoteLC140 to "rolPreDistribuicao";
grant select on tblMotivoRedistribuicao to "rolPreDistribuicao";
-- "Cancelar Distribuição" of the distribution menu and of the external distribution's.
grant execute on function SP_CancelarDistribuicao(integer, integer, integer, text, text, text, integer, text)
    to "rolDistribuicaoCancelar", "rolDistribuicaoExterna";
-- "Reativar Processo" of the distribution, secretariat and magistrate menus.
grant execute on function SP_ReativarProcesso(integer, integer, integer, text, text, integer, text)
    to "rolDistribuicaoReabertura", "rolCartorio", "rolMagistrado";
-- "Alterar Motivo da Distribuição" and "Alterar Juiz da Distribuição": one column each.
grant update (strMotivo, intJuizId) on tblDistribuicao to "rolDistribuicaoAlterarClasse";
-- "Criação de Novo Período Excepcional" of the administration and configuration menus.
grant execute on function
    sp_CadastrarPeriodoExcepcional(text, text, text, text, integer, text, text, integer, integer, text)
    to "rolAdministracao", "rolOperador", "rolConfiguracao";
grant delete on tblPeriodoExcepcional to "rolAdministracao", "rolOperador", "rolConfiguracao";

-- The roles of the cancel, the reactivation and the corrections show those
-- items inside the distribution menus; each item chooses a case and opens
-- a case screen, which reads what every case screen reads.
do $$
declare
    v_papel text;
begin
    foreach v_papel in array array['rolDistribuicaoCancelar', 'rolDistribuicaoReabertura',
                                   'rolDistribuicaoAlterarClasse']
    loop
        execute format('grant select on tblProcesso, tblProcessoParte, tblProcessoParteAdvogado, tblDistribuicao,'
                       ' tblProcessoReferencia, tblProcessoStatusHistorico, viewProcesso, viewResumoProcesso,'
                       ' viewProcessoParteAdvogado, tblBoleto, tblCartaPrecatoria, tblConexao, tblCustas,'
                       ' tblInquerito, tblMovimentacao, tblMovimento, tblPeticaoIntermediaria, tblProcessoApenso,'
                       ' tblProcessoArma, tblProcessoAssunto, tblProcessoCda, tblProcessoDocumento,'
                       ' tblProcessoLocalizacao, tblProcessoObjeto, tblProcessoOrigem, tblProcessoParteArtigo,'
                       ' tblProcessoParteHistorico, tblProcessoValor to %I', v_papel);
        execute format('grant insert on tblProcessoLocalizacao to %I', v_papel);
        execute format('grant execute on function SP_EscolherProcesso_Parte_1, SP_EscolherProcesso_NumeroUnico_1,'
                       ' SP_EscolherProcesso_NumeroAntigo_1, SP_EscolherProcesso_Advogado_1,'
                       ' SP_EscolherProcesso_Outros_1, fnAlcanceMandadoSegredo to %I', v_papel);
    end loop;
end
$$;
