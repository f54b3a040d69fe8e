-- Linking witnesses and jurors to a case. Each link takes the next order
-- number of its kind in the case and district from a counter row, so that a
-- number is never given twice, not even after the last link was undone; the
-- counter row is locked for the whole link, so two workstations linking to
-- the same case wait for each other. A person already linked keeps the link
-- and its order number: linking again only changes who listed the witness,
-- or the juror's secrecy flag.

create table tblProcessoNumeracaoVinculo (
    intProcessoId integer not null,
    intMunicipioComarcaId integer not null,
    strVinculo char(1) not null check (strVinculo in ('T', 'J')),  -- witness, juror
    intUltimoNumero integer not null default 0,
    primary key (intProcessoId, intMunicipioComarcaId, strVinculo),
    foreign key (intProcessoId, intMunicipioComarcaId) references tblProcesso on delete cascade
);

-- Locks the case's counter of the given kind and gives the next order number,
-- never below the largest order already in use (links written before the
-- counter existed).
create function fnProximoNumeroVinculo(p_intProcessoId integer, p_intMunicipioComarcaId integer,
                                       p_strVinculo char(1), p_intMaiorEmUso integer)
returns integer
language plpgsql
set search_path = public, pg_temp
as $$
declare
    v_numero integer;
begin
    insert into tblProcessoNumeracaoVinculo (intProcessoId, intMunicipioComarcaId, strVinculo)
    values (p_intProcessoId, p_intMunicipioComarcaId, p_strVinculo)
    on conflict do nothing;
    update tblProcessoNumeracaoVinculo
       set intUltimoNumero = greatest(intUltimoNumero, coalesce(p_intMaiorEmUso, 0)) + 1
     where intProcessoId = p_intProcessoId
       and intMunicipioComarcaId = p_intMunicipioComarcaId
       and strVinculo = p_strVinculo
    returning intUltimoNumero into v_numero;
    return v_numero;
end
$$;

-- Takes the lock of the case's counter of the given kind (creating the
-- counter row when missing); false when the case is not in the district.
create function fnTravarVinculosProcesso(p_intProcessoId integer, p_intMunicipioComarcaId integer,
                                         p_strVinculo char(1))
returns boolean
language plpgsql
set search_path = public, pg_temp
as $$
begin
    if not exists (select 1 from tblProcesso
                    where intProcessoId = p_intProcessoId
                      and intMunicipioComarcaId = p_intMunicipioComarcaId) then
        return false;
    end if;
    insert into tblProcessoNumeracaoVinculo (intProcessoId, intMunicipioComarcaId, strVinculo)
    values (p_intProcessoId, p_intMunicipioComarcaId, p_strVinculo)
    on conflict do nothing;
    perform 1 from tblProcessoNumeracaoVinculo
      where intProcessoId = p_intProcessoId
        and intMunicipioComarcaId = p_intMunicipioComarcaId
        and strVinculo = p_strVinculo
      for update;
    return true;
end
$$;

-- Links a witness to a case with the party that listed it. erro 0: linked
-- (or its listing changed, when it was linked already); otherwise MSG says
-- why nothing was written.
create function sp_VincularTestemunha(p_intProcessoId integer, p_intTestemunhaId integer,
                                      p_intTipoArrolamentoId integer,
                                      p_intMunicipioComarcaId integer)
returns table (erro integer, MSG text, intProcessoTestemunhaId integer,
               intNumeroSequenciaTestemunha integer)
language plpgsql
security definer
set search_path = public, pg_temp
as $$
declare
    v_id integer;
    v_numero integer;
begin
    if p_intTipoArrolamentoId is null
       or not exists (select 1 from tblTipoArrolamento a
                       where a.intTipoArrolamentoId = p_intTipoArrolamentoId) then
        return query select 1, 'Campo Arrolamento tem de ser preenchido!'::text, null::integer,
                            null::integer;
        return;
    end if;
    if p_intTestemunhaId is null
       or not exists (select 1 from tblTestemunha t where t.intTestemunhaId = p_intTestemunhaId) then
        return query select 1, 'Testemunha não encontrada no cadastro.'::text, null::integer,
                            null::integer;
        return;
    end if;
    if not fnTravarVinculosProcesso(p_intProcessoId, p_intMunicipioComarcaId, 'T') then
        return query select 1, 'Processo não encontrado nesta comarca.'::text, null::integer,
                            null::integer;
        return;
    end if;

    select pt.intProcessoTestemunhaId, pt.intNumeroSequenciaTestemunha into v_id, v_numero
      from tblProcessoTestemunha pt
     where pt.intProcessoId = p_intProcessoId
       and pt.intMunicipioComarcaId = p_intMunicipioComarcaId
       and pt.intTestemunhaId = p_intTestemunhaId;
    if found then
        update tblProcessoTestemunha pt set intTipoArrolamentoId = p_intTipoArrolamentoId
         where pt.intProcessoTestemunhaId = v_id;
        return query select 0, 'Arrolamento da testemunha alterado.'::text, v_id, v_numero;
        return;
    end if;

    v_numero := fnProximoNumeroVinculo(
        p_intProcessoId, p_intMunicipioComarcaId, 'T',
        (select max(pt.intNumeroSequenciaTestemunha) from tblProcessoTestemunha pt
          where pt.intProcessoId = p_intProcessoId
            and pt.intMunicipioComarcaId = p_intMunicipioComarcaId));
    insert into tblProcessoTestemunha (intProcessoId, intTestemunhaId, intNumeroSequenciaTestemunha,
                                       intTipoArrolamentoId, intMunicipioComarcaId)
    values (p_intProcessoId, p_intTestemunhaId, v_numero, p_intTipoArrolamentoId,
            p_intMunicipioComarcaId)
    returning tblProcessoTestemunha.intProcessoTestemunhaId into v_id;
    return query select 0, 'Testemunha vinculada.'::text, v_id, v_numero;
end
$$;

-- Links a juror to a case with its secrecy flag ('S' or 'N'); a juror
-- already linked keeps its link and only the flag changes.
create function sp_VincularJurado(p_intProcessoId integer, p_intJuradoId integer,
                                  p_bolSegredoJustica text, p_intMunicipioComarcaId integer)
returns table (erro integer, MSG text, intProcessoJuradoId integer,
               intNumeroSequenciaJurado integer)
language plpgsql
security definer
set search_path = public, pg_temp
as $$
declare
    v_id integer;
    v_numero integer;
    v_segredo char(1) := case when p_bolSegredoJustica = 'S' then 'S' else 'N' end;
begin
    if p_intJuradoId is null
       or not exists (select 1 from tblJurado j where j.intJuradoId = p_intJuradoId) then
        return query select 1, 'Jurado não encontrado no cadastro.'::text, null::integer,
                            null::integer;
        return;
    end if;
    if not fnTravarVinculosProcesso(p_intProcessoId, p_intMunicipioComarcaId, 'J') then
        return query select 1, 'Processo não encontrado nesta comarca.'::text, null::integer,
                            null::integer;
        return;
    end if;

    select pj.intProcessoJuradoId, pj.intNumeroSequenciaJurado into v_id, v_numero
      from tblProcessoJurado pj
     where pj.intProcessoId = p_intProcessoId
       and pj.intMunicipioComarcaId = p_intMunicipioComarcaId
       and pj.intJuradoId = p_intJuradoId;
    if found then
        update tblProcessoJurado pj set bolSegredoJustica = v_segredo
         where pj.intProcessoJuradoId = v_id;
        return query select 0, 'Segredo de Justiça do jurado alterado.'::text, v_id, v_numero;
        return;
    end if;

    v_numero := fnProximoNumeroVinculo(
        p_intProcessoId, p_intMunicipioComarcaId, 'J',
        (select max(pj.intNumeroSequenciaJurado) from tblProcessoJurado pj
          where pj.intProcessoId = p_intProcessoId
            and pj.intMunicipioComarcaId = p_intMunicipioComarcaId));
    insert into tblProcessoJurado (intProcessoId, intJuradoId, intNumeroSequenciaJurado,
                                   bolSegredoJustica, intMunicipioComarcaId)
    values (p_intProcessoId, p_intJuradoId, v_numero, v_segredo, p_intMunicipioComarcaId)
    returning tblProcessoJurado.intProcessoJuradoId into v_id;
    return query select 0, 'Jurado vinculado.'::text, v_id, v_numero;
end
$$;

revoke execute on function fnProximoNumeroVinculo(integer, integer, char, integer) from public;
revoke execute on function fnTravarVinculosProcesso(integer, integer, char) from public;
revoke execute on function sp_VincularTestemunha(integer, integer, integer, integer) from public;
revoke execute on function sp_VincularJurado(integer, integer, text, integer) from public;

-- ---------------------------------------------------------------- rights

-- "Vincular Testemunha" sits in the registry-office, magistrate and
-- precatory-letter menus; "Vincular Jurado" in the first two. Links are
-- written only through the procedures; unlinking is a plain delete.
do $$
declare
    v_papel text;
begin
    foreach v_papel in array array['rolCartorio', 'rolMagistrado', 'rolCentraldePrecatria']
    loop
        execute format('grant select on tblTestemunha, tblTestemunhaDocumento, tblTipoArrolamento, '
                       'tblProcessoTestemunha to %I', v_papel);
        execute format('grant delete on tblProcessoTestemunha to %I', v_papel);
        execute format('grant execute on function sp_VincularTestemunha(integer, integer, integer, '
                       'integer) to %I', v_papel);
    end loop;
    foreach v_papel in array array['rolCartorio', 'rolMagistrado']
    loop
        execute format('grant select on tblJurado, tblJuradoDocumento, tblProcessoJurado to %I',
                       v_papel);
        execute format('grant delete on tblProcessoJurado to %I', v_papel);
        execute format('grant execute on function sp_VincularJurado(integer, integer, text, integer) '
                       'to %I', v_papel);
    end loop;
end
$$;
