-- Writing cases off, one at a time and in batches.
--
-- The writers here follow the lock order of the movement routines: the rows
-- of tblProcesso they touch, in ascending case id, before anything else.

-- ---------------------------------------------------------------- one case

-- Writes one case off once its row is locked by the caller: checks the case
-- again, then the status entry 7, the movement of national type 22 with the
-- judge and the justification, the appending links ended and the mark of a
-- write-off with costs still open. Every refusal comes before the first
-- write, so a refused case is left untouched. Answers interro 0 and the
-- message, or the refusal's number and text.
-- Refused: a state other than the two active ones and the provisional
-- archive (1, 2, 6); a case with the judge; a case sent and not yet
-- received; an open slip of its costs not confirmed with 'S'.
create or replace function fnBaixarProcessoVerificado(
    p_intMunicipioComarcaId integer, p_intProcessoId integer, p_intJuizId integer, p_strMotivo text,
    p_bolIsentaCustas text, p_intUsuarioId integer, p_bolBaixadoComCustasPendente text)
    returns table (interro integer, msg text)
    language plpgsql
    set search_path = public, pg_temp
    as $$
declare
    v_processo record;
    v_ref record;
    v_custas boolean;
begin
    if p_intJuizId is null or p_intJuizId <= 0 then
        return query select 1, 'Informe o juiz'::text;
        return;
    end if;
    -- A justification of blanks and line breaks says nothing.
    if coalesce(btrim(p_strMotivo, E' \t\r\n'), '') = '' then
        return query select 2, 'Informe a justificativa'::text;
        return;
    end if;
    select p.intProcessoId, p.strNumeroUnico into v_processo
      from tblProcesso p
     where p.intProcessoId = p_intProcessoId and p.intMunicipioComarcaId = p_intMunicipioComarcaId;
    if v_processo.intProcessoId is null then
        return query select 4, 'Processo não encontrado.'::text;
        return;
    end if;
    if fnStatusAtualProcesso(p_intMunicipioComarcaId, p_intProcessoId) not in (1, 2, 6) then
        return query select 5, 'Este processo já se encontra em um desses estados: ' || chr(10)
                               || '#sobrestado/extinto/baixado' || chr(10) || '#arquivado definitivamente'
                               || chr(10) || '#ou com a distribuição cancelada';
        return;
    end if;
    if fnProcessoConclusoJuiz(p_intMunicipioComarcaId, p_intProcessoId) then
        return query select 6, 'O processo nº ' || coalesce(v_processo.strNumeroUnico, p_intProcessoId::text)
                               || ' está concluso ao juiz.  ' || chr(10)
                               || 'Por favor, solicite ao juiz que movimente o processo antes de tentar '
                               || 'arquivá-lo/baixá-lo.';
        return;
    end if;
    select r.intMovimentoRemessaId, r.intMovimentoRecebimentoId into v_ref
      from tblProcessoReferencia r
     where r.intProcessoId = p_intProcessoId and r.intMunicipioComarcaId = p_intMunicipioComarcaId;
    if coalesce(v_ref.intMovimentoRemessaId, 0) > coalesce(v_ref.intMovimentoRecebimentoId, 0) then
        return query select 7, 'O processo nº ' || coalesce(v_processo.strNumeroUnico, p_intProcessoId::text)
                               || ' não se encontra disponível para baixa.  ' || chr(10)
                               || 'Por favor, Verifique últimas remessa e recebimento.';
        return;
    end if;
    v_custas := fnProcessoCustasPendentes(p_intMunicipioComarcaId, p_intProcessoId);
    if v_custas and coalesce(p_bolBaixadoComCustasPendente, 'N') <> 'S' then
        return query select 8,
            'As custas judiciais devem ser pagas ou canceladas antes do processo ser baixado'::text;
        return;
    end if;

    perform fnGravarStatusProcesso(p_intMunicipioComarcaId, p_intProcessoId, 7, p_intUsuarioId);
    perform fnGravarMovimento(p_intMunicipioComarcaId, p_intProcessoId, 22, p_strMotivo, p_intUsuarioId, null,
                              null, p_intJuizId, null, null,
                              jsonb_build_object('bolIsentaCustas',
                                                 case when p_bolIsentaCustas = 'S' then 'S' else 'N' end));
    delete from tblProcessoApenso a
     where a.intMunicipioComarcaId = p_intMunicipioComarcaId
       and (a.intProcessoPrincipalId = p_intProcessoId or a.intProcessoApensadoId = p_intProcessoId);
    update tblProcesso p
       set bolBaixadoComCustasPendente = case when v_custas then 'S' else 'N' end
     where p.intProcessoId = p_intProcessoId and p.intMunicipioComarcaId = p_intMunicipioComarcaId;
    return query select 0, 'Operação feita com sucesso'::text;
end
$$;

-- The write-off form's call: the session is checked, the case locked and
-- written off or refused.
create or replace function SP_BaixarProcesso(
    intProcessoId integer, intMunicipioComarcaId integer, Juiz integer, strMotivo text, bolisentaCustas text,
    intUsuarioId integer, BolBaixadoComCustasPendente text, bolMostraSelect text)
    returns table (interro integer, msg text)
    language plpgsql security definer
    set search_path = public, pg_temp
    as $$
declare
    v_comarca constant integer := SP_BaixarProcesso.intMunicipioComarcaId;
    v_caso constant integer := SP_BaixarProcesso.intProcessoId;
    v_usuario constant integer := SP_BaixarProcesso.intUsuarioId;
    v_perfil integer;
begin
    select s.intPerfilId into v_perfil from fnPerfilSessaoMovimento(v_comarca, v_usuario) s;
    if v_perfil is null then
        return query select 3, 'Usuário ou setor da sessão não reconhecido.'::text;
        return;
    end if;
    perform 1 from tblProcesso p
     where p.intProcessoId = v_caso and p.intMunicipioComarcaId = v_comarca
       for update;
    return query
        select f.interro, f.msg
          from fnBaixarProcessoVerificado(v_comarca, v_caso, Juiz, strMotivo, bolisentaCustas, v_usuario,
                                          BolBaixadoComCustasPendente) f;
end
$$;

-- ---------------------------------------------------------------- a batch

-- Writes off every case of the list with one judge and one justification.
-- BolBaixadoComCustasPendente runs parallel to the list: the answer the
-- user gave for each case about its open slip ('S' confirmed; missing
-- counts as 'N'). The cases are locked first, in ascending id; then each is
-- written off in a subtransaction of its own, so a case refused or failing
-- is left untouched while the others go on. One row per case, in the
-- list's order: erro (0 written off), processo and retorno.
create or replace function SP_BaixarProcesso_Lote(
    IntMunicipioComarcaID integer, intJuizId integer, StrProcessos integer[], strMov text, isentarCustas text,
    intUsuarioId integer, BolBaixadoComCustasPendente text[])
    returns table (erro integer, processo integer, retorno text)
    language plpgsql security definer
    set search_path = public, pg_temp
    as $$
declare
    v_comarca constant integer := SP_BaixarProcesso_Lote.IntMunicipioComarcaID;
    v_usuario constant integer := SP_BaixarProcesso_Lote.intUsuarioId;
    v_perfil integer;
    v_item record;
    v_res record;
begin
    select s.intPerfilId into v_perfil from fnPerfilSessaoMovimento(v_comarca, v_usuario) s;

    if v_perfil is not null then
        perform 1 from tblProcesso p
         where p.intMunicipioComarcaId = v_comarca and p.intProcessoId = any (StrProcessos)
         order by p.intProcessoId
           for update;
    end if;

    for v_item in
        select u.id, u.ordem from unnest(coalesce(StrProcessos, '{}'::integer[])) with ordinality as u(id, ordem)
         order by u.ordem
    loop
        processo := v_item.id;
        if v_perfil is null then
            erro := 3;
            retorno := 'Usuário ou setor da sessão não reconhecido.';
        elsif v_item.id is null then
            erro := 4;
            retorno := 'Processo não encontrado.';
        else
            begin
                select f.interro, f.msg into v_res
                  from fnBaixarProcessoVerificado(v_comarca, v_item.id, SP_BaixarProcesso_Lote.intJuizId, strMov,
                                                  isentarCustas, v_usuario,
                                                  coalesce(BolBaixadoComCustasPendente[v_item.ordem], 'N')) f;
                erro := v_res.interro;
                retorno := v_res.msg;
            exception when others then
                -- What the system's own routines raise is already Portuguese;
                -- anything else is told in general terms.
                erro := 99;
                retorno := case when SQLSTATE = 'P0001' then SQLERRM
                                else 'Não foi possível baixar o processo (' || SQLSTATE || ').' end;
            end;
        end if;
        return next;
    end loop;
end
$$;

-- ---------------------------------------------------------------- rights

revoke execute on function
    fnBaixarProcessoVerificado(integer, integer, integer, text, text, integer, text),
    SP_BaixarProcesso(integer, integer, integer, text, text, integer, text, text),
    SP_BaixarProcesso_Lote(integer, integer, integer[], text, text, integer, text[]) from public;
grant execute on function
    SP_BaixarProcesso(integer, integer, integer, text, text, integer, text, text),
    SP_BaixarProcesso_Lote(integer, integer, integer[], text, text, integer, text[])
    to "rolDistribuicaoBaixa";
-- The write-off forms ask about open slips before anything else.
grant execute on function fnProcessoCustasPendentes(integer, integer) to "rolDistribuicaoBaixa";
