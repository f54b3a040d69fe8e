-- Connections of cases to a main case, and the transfer of the current
-- distributions of a district from one judge, clerk or bailiff to another.

-- ---------------------------------------------------------------- connections

-- A case is connected to one main case at most: two workstations connecting
-- the same case to two main cases cannot both commit.
create unique index if not exists tblConexao_conectado_unico
    on tblConexao (intMunicipioComarcaId, intProcessoConectadoId);

-- "Conectar Processo" of the secretariat's menu connects and disconnects.
grant insert, delete on tblConexao to "rolCartorio";

-- ---------------------------------------------------------------- transfer

-- Moves the current distribution of every case of the district from one
-- person to another: p_intTipo 1 the judge, 2 the clerk, 3 the bailiff. Past
-- distributions of a case are its history and keep the person they named;
-- each change is written to the distribution's change history by its
-- trigger. One row: interro 0 and the number of distributions changed, or
-- the refusal's number and message (nothing changed).
create or replace function fnTransferirDistribuicoes(
    p_intTipo integer, p_intMunicipioComarcaId integer, p_intOrigemId integer, p_intDestinoId integer,
    p_intUsuarioId integer)
    returns table (interro integer, msg text, intQuantidade integer)
    language plpgsql security definer
    set search_path = public, pg_temp
    as $$
declare
    v_quantidade integer;
    v_mensagem text;
    v_dica text;
begin
    perform fnVerificarUsuarioDistribuicao(p_intUsuarioId, p_intMunicipioComarcaId);
    if p_intTipo is null or p_intTipo not in (1, 2, 3) then
        return query select 1, 'Tipo de transferência inválido.'::text, 0;
        return;
    end if;
    if p_intOrigemId is null or p_intDestinoId is null then
        return query select 2, 'Informe a pessoa de origem e a de destino.'::text, 0;
        return;
    end if;
    if p_intOrigemId = p_intDestinoId then
        return query select 3, 'A pessoa de origem não pode ser igual à de destino.'::text, 0;
        return;
    end if;
    if (p_intTipo = 1 and not exists (select from tblJuiz j where j.intJuizId = p_intDestinoId))
       or (p_intTipo = 2 and not exists (select from tblEscrivao e where e.intEscrivaoId = p_intDestinoId))
       or (p_intTipo = 3 and not exists (select from tblOficialJustica o
                                           where o.intOficialJusticaId = p_intDestinoId)) then
        return query select 4, 'A pessoa de destino não existe no cadastro.'::text, 0;
        return;
    end if;
    update tblDistribuicao d
       set intJuizId = case when p_intTipo = 1 then p_intDestinoId else d.intJuizId end,
           intEscrivaoId = case when p_intTipo = 2 then p_intDestinoId else d.intEscrivaoId end,
           intOficialJusticaId = case when p_intTipo = 3 then p_intDestinoId else d.intOficialJusticaId end
      from tblProcessoReferencia r
     where r.intMunicipioComarcaId = p_intMunicipioComarcaId
       and d.intMunicipioComarcaId = r.intMunicipioComarcaId
       and d.intDistribuicaoId = r.intDistribuicaoId
       and case p_intTipo when 1 then d.intJuizId when 2 then d.intEscrivaoId else d.intOficialJusticaId end
           = p_intOrigemId;
    get diagnostics v_quantidade = row_count;
    return query select 0, ''::text, v_quantidade;
exception
    when sqlstate 'LD000' then
        get stacked diagnostics v_mensagem = message_text, v_dica = pg_exception_hint;
        return query select v_dica::integer, v_mensagem, 0;
    when others then
        raise log 'fnTransferirDistribuicoes: % (SQLSTATE %)', sqlerrm, sqlstate;
        return query select 99, fnTextoFalha(sqlstate), 0;
end
$$;

revoke execute on function fnTransferirDistribuicoes(integer, integer, integer, integer, integer) from public;
-- "Transferência de Processos Entre Juízes, Secretários e Oficiais de
-- Justiça" of the distribution's menu.
grant execute on function fnTransferirDistribuicoes(integer, integer, integer, integer, integer)
    to "rolDistribuicao";
