-- The bailiffs of each registry office filled from what the database already
-- knows of them.

-- ---------------------------------------------------------------- bailiffs of the registry offices

-- The last distribution of a case and the exceptional registration offer the
-- bailiffs whose attachment to the registry office is current. Until the
-- administration keeps the attachments, they are taken from what the
-- database already holds: a bailiff who served a distribution of the office
-- (attached from the first of them), and a bailiff who is a user with an
-- active profile row in the office. A bailiff already attached to the office
-- in the district, current or not, is left as the attachment says. Answers
-- how many attachments it added; running it again adds nothing new.
create or replace function fnPreencherOficiaisCartorio()
    returns integer
    language plpgsql volatile
    set search_path = public, pg_temp
    as $$
declare
    v_inseridos integer;
begin
    insert into tblCartorioOficialJustica (intOficialJusticaId, intCartorioId, intMunicipioComarcaId, dtaInicio)
    select o.intOficialJusticaId, o.intCartorioId, o.intMunicipioComarcaId, min(o.dtaInicio)
      from (select d.intOficialJusticaId, d.intCartorioId, d.intMunicipioComarcaId,
                   d.dtaDistribuicao::date::timestamp as dtaInicio
              from tblDistribuicao d
             where d.intOficialJusticaId is not null
            union all
            select oj.intOficialJusticaId, up.intCartorioId, up.intMunicipioId, null::timestamp
              from tblOficialJustica oj
              join tblUsuarioPerfil up on up.intUsuarioId = oj.intUsuarioId
             where up.bolAtivo = 'S' and up.intCartorioId is not null) o
      join tblOficialJustica oj on oj.intOficialJusticaId = o.intOficialJusticaId
      join tblCartorio c on c.intCartorioId = o.intCartorioId and c.intMunicipioComarcaId = o.intMunicipioComarcaId
     where not exists (select from tblCartorioOficialJustica co
                        where co.intOficialJusticaId = o.intOficialJusticaId
                          and co.intCartorioId = o.intCartorioId
                          and co.intMunicipioComarcaId = o.intMunicipioComarcaId)
     group by o.intOficialJusticaId, o.intCartorioId, o.intMunicipioComarcaId;
    get diagnostics v_inseridos = row_count;
    return v_inseridos;
end
$$;

-- Maintenance only: no menu runs it.
revoke execute on function fnPreencherOficiaisCartorio() from public;

select fnPreencherOficiaisCartorio();
