-- The district configuration form: the columns it keeps in tblConfig, the
-- rights of the profiles that see the system-configuration menu, and the
-- move of a district's rows to another municipality id when the
-- configuration's municipality changes.

alter table tblConfig
    add column strEndereco varchar(200),
    add column bolUsaCentralMandados char(1) not null default 'N'
        check (bolUsaCentralMandados in ('S', 'N'));

-- ---------------------------------------------------------------- moving a district

-- Every reference to the district that the move changes: the columns that
-- name the district of a row, the municipality columns of the registers,
-- and the session's own tables. Besides these, every column named
-- intMunicipioComarcaId of any table moves with its district.
create table tblColunaComarca (
    strTabela varchar(63) not null,
    strColuna varchar(63) not null,
    primary key (strTabela, strColuna)
);

insert into tblColunaComarca (strTabela, strColuna) values
    ('tbladvogado', 'intmunicipioid'),
    ('tblcartaprecatoria', 'intmunicipioid'),
    ('tblconfig', 'intmunicipioid'),
    ('tblescrivao', 'intmunicipioid'),
    ('tbljuiz', 'intmunicipioid'),
    ('tbljurado', 'intmunicipioid'),
    ('tbljurado', 'intmunicipionaturalidadeid'),
    ('tbloficialjustica', 'intmunicipioid'),
    ('tblparte', 'intmunicipioid'),
    ('tblpartefisica', 'intmunicipionaturalidadeid'),
    ('tblprocesso', 'intmunicipiotermoid'),
    ('tblprocessoorigem', 'intmunicipiocomarcaorigemid'),
    ('tblprocessoorigem', 'intmunicipiotermoid'),
    ('tbltestemunha', 'intmunicipioid'),
    ('tbltestemunha', 'intmunicipionaturalidadeid'),
    ('tblusuarioperfil', 'intmunicipioid'),
    ('tblmunicipiosetor', 'intmunicipioid');

-- The district columns of the tables that exist now: those listed above and
-- every intMunicipioComarcaId of a table.
create function fnColunasComarca()
    returns table (strTabela text, strColuna text, bolChaveComarca boolean)
    language sql stable
    set search_path = public, pg_temp
    as $$
    select c.table_name::text, c.column_name::text,
           exists (select from information_schema.columns k
                    where k.table_schema = c.table_schema and k.table_name = c.table_name
                      and k.column_name = 'intmunicipiocomarcaid')
      from information_schema.columns c
      join information_schema.tables t
        on t.table_schema = c.table_schema and t.table_name = c.table_name
       and t.table_type = 'BASE TABLE'
     where c.table_schema = 'public'
       and (c.column_name = 'intmunicipiocomarcaid'
            or exists (select from tblColunaComarca l
                        where l.strTabela = c.table_name and l.strColuna = c.column_name))
     order by 1, 2
$$;

-- A move changes the district columns table by table, and the keys that
-- join two district tables (a case and its movements, an office and its
-- courts) would refuse the state in between. Such keys are checked at the
-- end of the move's transaction instead: made deferrable here (they stay
-- checked at once everywhere else), and again by the move for keys that
-- later tables add.
create function fnAdiarChavesComarca() returns void
    language plpgsql
    set search_path = public, pg_temp
    as $$
declare
    v_chave record;
begin
    for v_chave in
        select distinct con.conrelid::regclass as tabela, con.conname
          from pg_constraint con
          join pg_namespace n on n.oid = con.connamespace and n.nspname = 'public'
         where con.contype = 'f'
           and not con.condeferrable
           and exists (select from unnest(con.conkey) k
                         join pg_attribute a on a.attrelid = con.conrelid and a.attnum = k
                         join fnColunasComarca() d
                           on d.strTabela = (select relname from pg_class where oid = con.conrelid)
                          and d.strColuna = a.attname)
    loop
        execute format('alter table %s alter constraint %I deferrable initially immediate',
                       v_chave.tabela, v_chave.conname);
    end loop;
end
$$;

select fnAdiarChavesComarca();

-- Moves the rows of district p_intMunicipioAntigoId to municipality id
-- p_intMunicipioNovoId, in the caller's transaction: a failure anywhere
-- undoes the whole move. Only that district's rows change: in a table that
-- carries the district (intMunicipioComarcaId), the rows of the district,
-- and in them each listed column that names the old id; in the registers
-- without a district, the listed columns that name the old id. Rows of other
-- districts and references to other municipalities stay as they are. The
-- caller must hold an active profile in the district being moved, and the
-- new id must not be the district of another configuration
-- (p_intConfigId is the configuration being changed).
create function sp_ReconfigurarComarca(p_intConfigId integer, p_intMunicipioAntigoId integer,
                                       p_intMunicipioNovoId integer)
    returns void
    language plpgsql security definer
    set search_path = public, pg_temp
    as $$
declare
    v_tabela record;
    v_atribuicoes text;
begin
    if p_intMunicipioAntigoId is null or p_intMunicipioNovoId is null
       or p_intMunicipioAntigoId = p_intMunicipioNovoId then
        return;
    end if;
    if not exists (
            select from tblUsuarioPerfil up
              join tblUsuario u on u.intUsuarioId = up.intUsuarioId
             where lower(btrim(u.strUsuario)) = session_user::text
               and u.bolAtivo = 'S' and up.bolAtivo = 'S'
               and up.intMunicipioId = p_intMunicipioAntigoId) then
        raise exception 'Usuário sem perfil na comarca %.', p_intMunicipioAntigoId
            using errcode = '42501';
    end if;
    if not exists (select from tblMunicipio where intMunicipioId = p_intMunicipioNovoId) then
        raise exception 'Município % inexistente.', p_intMunicipioNovoId using errcode = '23503';
    end if;
    if exists (select from tblConfig
                where intMunicipioId = p_intMunicipioNovoId
                  and intConfigId is distinct from p_intConfigId) then
        raise exception 'O município % já é a comarca de outra configuração.', p_intMunicipioNovoId
            using errcode = '23505';
    end if;

    perform fnAdiarChavesComarca();
    set constraints all deferred;

    for v_tabela in
        select d.strTabela, bool_or(d.bolChaveComarca) as bolChaveComarca,
               array_agg(d.strColuna order by d.strColuna) as colunas
          from fnColunasComarca() d
         group by d.strTabela
         order by d.strTabela
    loop
        if v_tabela.bolChaveComarca then
            select string_agg(format('%1$I = case when %1$I = %2$s then %3$s else %1$I end',
                                     coluna, p_intMunicipioAntigoId, p_intMunicipioNovoId), ', ')
              into v_atribuicoes
              from unnest(v_tabela.colunas) coluna;
            execute format('update %I set %s where intmunicipiocomarcaid = %s',
                           v_tabela.strTabela, v_atribuicoes, p_intMunicipioAntigoId);
        else
            for i in 1 .. array_length(v_tabela.colunas, 1) loop
                execute format('update %I set %2$I = %3$s where %2$I = %4$s',
                               v_tabela.strTabela, v_tabela.colunas[i],
                               p_intMunicipioNovoId, p_intMunicipioAntigoId);
            end loop;
        end if;
    end loop;

    set constraints all immediate;
end
$$;

-- ---------------------------------------------------------------- rights of the form

-- The configuration form lists, inserts and changes the district's
-- configuration rows (it never deletes them), moves the installation
-- period, and moves the district.
grant select, insert, update on tblConfig to "rolConfiguracao";
grant update (dtaTermino) on tblPeriodoExcepcional to "rolConfiguracao";
grant execute on function sp_ReconfigurarComarca(integer, integer, integer) to "rolConfiguracao";
