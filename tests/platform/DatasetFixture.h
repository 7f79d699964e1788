/*
 * Gives a derived test a live PostgreSQL database with three small tables, empty at the start and
 * filled with known rows when it calls seed(). The schema and its grants are made once per suite
 * over an administrator connection. Each test then gets its own Database, with the application
 * role enabled on connecting. seed() and scalar() use that same connection, so inside an open
 * transaction scalar() also sees what is not yet committed.
 */
#pragma once

#include "platform/Database.h"
#include "platform/DatabaseError.h"
#include "platform/Settings.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <memory>

namespace tulva::test {

// A Database on the test program's database, and the tables of the dataset tests, made by the
// superuser (the test login may not create tables) and emptied before each test.
class DatasetTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The statements can run again on a database that already has the objects. A table that
        // exists is kept as it is, though, so a changed column list takes effect only once the old
        // table is dropped.
        auto admin = TestDatabase::instance().connectAdmin();
        admin->execute(R"(
            CREATE TABLE IF NOT EXISTS public.titulo (
                sequencial_titulo numeric PRIMARY KEY,
                numero_titulo     varchar(30) NOT NULL,
                valor_titulo      numeric(15,2),
                data_vencimento   date,
                observacao        text,
                anexo             bytea,
                codigo_cliente    numeric)
        )");
        admin->execute(R"(
            CREATE TABLE IF NOT EXISTS public.parcela (
                sequencial_titulo numeric NOT NULL,
                parcela           integer NOT NULL,
                valor             numeric(15,2),
                PRIMARY KEY (sequencial_titulo, parcela))
        )");
        admin->execute(R"(
            CREATE TABLE IF NOT EXISTS public.cliente (codigo_cliente numeric PRIMARY KEY, nome varchar(60))
        )");
        admin->execute("GRANT ALL ON public.titulo, public.parcela, public.cliente TO operador, tulva_user");
        // The sum is added to the p_total passed in: title 1 of the seed with 10 gives 110.10 and
        // a count of 2. The coalesce calls make a null start, or a title without instalments,
        // count as 0.
        admin->execute(R"(
            CREATE OR REPLACE PROCEDURE public.soma_parcelas(p_titulo numeric, INOUT p_total numeric, OUT p_quantidade integer)
            LANGUAGE plpgsql AS $$
            BEGIN
              SELECT coalesce(sum(valor), 0) + coalesce(p_total, 0), count(*) INTO p_total, p_quantidade
                FROM public.parcela WHERE sequencial_titulo = p_titulo;
            END $$
        )");
        admin->execute(R"(
            CREATE OR REPLACE FUNCTION public.dobro(p numeric) RETURNS numeric LANGUAGE sql AS $$ SELECT p * 2 $$
        )");
        // The signature names the input side only, p_titulo and the INOUT p_total; the OUT
        // parameter is left out.
        admin->execute("GRANT EXECUTE ON PROCEDURE public.soma_parcelas(numeric, numeric) TO operador, tulva_user");
        admin->execute("GRANT EXECUTE ON FUNCTION public.dobro(numeric) TO operador, tulva_user");
    }

    void SetUp() override
    {
        db = std::make_unique<platform::Database>("Data_Base");
        db->setServer(TestDatabase::instance().conninfo(), {}, {});
        // The session the libraries work in: the application role enabled.
        db->setAfterConnect([](platform::Database& d) {
            // The password comes from the settings and travels as a parameter, so it is not part
            // of the SQL text.
            d.connection().execute("CALL tulva.habilita_papel('tulva_user', :senha)",
                                   {{"senha", platform::setting("database/role_password")}});
        });
        db->connection().execute("TRUNCATE public.titulo, public.parcela, public.cliente");
    }

    void seed()
    {
        auto& c = db->connection();
        // There is no column list, so the values must follow the column order of the CREATE TABLE
        // above. The rows differ on purpose in what the tests look for: a lower-case number, a
        // missing date and a client with two titles.
        c.execute(R"(INSERT INTO public.titulo VALUES
            (1, 'A-001', 100.10, '2026-01-10', 'primeiro', NULL, 10),
            (2, 'B-002', 200.20, '2026-02-10', NULL, NULL, 20),
            (3, 'b-003', 300.30, NULL, 'terceiro', NULL, 10))");
        c.execute("INSERT INTO public.parcela VALUES (1, 1, 50.05), (1, 2, 50.05), (2, 1, 200.20)");
        c.execute("INSERT INTO public.cliente VALUES (10, 'Frigorífico Sul'), (20, 'Distribuidora Norte')");
    }

    QVariant scalar(const QString& sql) { return db->connection().scalar(sql); }

    // Outlives the queries a test declares in its body, which refer to it.
    std::unique_ptr<platform::Database> db;
};

} // namespace tulva::test
