// The boleto title query on the seeded titles: its columns, selections, value options and texts.
#include "TextoCampo.h"
#include "boleto_issuing/ConsultaBoleto.h"
#include "frame/ClausulaIn.h"
#include "frame/Sessao.h"
#include "platform/Database.h"
#include "platform/Query.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

using namespace tulva;
using namespace tulva::boleto_issuing;

namespace {

using test::Texto;

using Linhas = std::map<int, std::map<QString, QString>>; // title -> column (lower case) -> value

class ConsultaBoleto : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        auto banco = test::TestDatabase::instance().connect();
        frame::PreparaSessao(*banco, 1);
        test::Semeia(*banco, {"empresa", "boleto_titulos"});
    }

    ConsultaBoleto() : db_(QStringLiteral("Data_Base")), consulta_(db_)
    {
        db_.setServer(test::TestDatabase::instance().conninfo(), {}, {});
        db_.setAfterConnect([](platform::Database& d) { frame::PreparaSessao(*d.currentConnection(), 1); });
        consulta_.setObjectName(QStringLiteral("Q_Impressao_Boleto_Laser"));
    }

    // The selection keys of this session: key 10 the titles, key 9 the notes.
    void seleciona(int chave, std::initializer_list<int> valores)
    {
        frame::LimpaClausulaIn(db_.connection(), chave);
        for (int v : valores) frame::GravaClausulaIn(db_.connection(), chave, v);
    }

    Linhas abre(const QString& sql, const QStringList& criterios, int opcaoValor = 0,
                const QDate& dataBase = QDate(2026, 4, 15))
    {
        AbreConsultaBoleto(consulta_, sql, criterios, opcaoValor, dataBase, QStringLiteral(" ORDER BY t.sequencial_titulo_receber"));
        Linhas linhas;
        for (consulta_.first(); !consulta_.eof(); consulta_.next()) {
            const int titulo = consulta_.field(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).asInteger();
            EXPECT_FALSE(linhas.count(titulo)) << "title " << titulo << " comes out twice";
            auto& colunas = linhas[titulo];
            for (int i = 0; i < consulta_.fieldCount(); ++i)
                colunas[consulta_.field(i).name().toLower()] = Texto(consulta_.field(i));
        }
        return linhas;
    }

    static std::set<int> titulos(const Linhas& linhas)
    {
        std::set<int> s;
        for (const auto& [titulo, colunas] : linhas) s.insert(titulo);
        return s;
    }

    platform::Database db_;
    platform::Query consulta_;
};

struct Esperado {
    int titulo;
    const char* coluna;
    const char* valor;
};

void Confere(const Linhas& linhas, const std::vector<Esperado>& esperados)
{
    for (const Esperado& e : esperados) {
        SCOPED_TRACE(QStringLiteral("title %1, %2").arg(e.titulo).arg(QString::fromLatin1(e.coluna)).toStdString());
        const auto linha = linhas.find(e.titulo);
        ASSERT_NE(linha, linhas.end());
        const auto coluna = linha->second.find(QString::fromLatin1(e.coluna));
        ASSERT_NE(coluna, linha->second.end());
        EXPECT_EQ(coluna->second.toStdString(), QString::fromUtf8(e.valor).toStdString());
    }
}

// Title 6001: bank 104, its own account (of company 2) over the bank's default one, a payer with a
// billing address and its own interest, the original due date of its species, an order
// invoiced in two notes, abatements of three kinds. Every column of the row.
const std::vector<Esperado> kTitulo6001 = {
    {6001, "sequencial_titulo_receber", "6001"}, {6001, "data_emissao", "2026-03-01"},
    {6001, "numero_titulo_banco", "00000000000000012"}, {6001, "desconto", "1.5"},
    {6001, "data_desconto", "2026-04-01"}, {6001, "mora_diaria", "0.5"},
    {6001, "numero_titulo", "501"},            // bank "N": the note's number, the first note of the order
    {6001, "data_vencimento", "2026-04-05"},   // the species prints the original due date
    {6001, "data_vencimento_hsbc", "050426"}, {6001, "valor", "1000"}, {6001, "empresa_local", "1"},
    {6001, "razao_social", "Açougue Central Ltda"}, {6001, "nome_cliente", "Açougue Central Ltda"},
    {6001, "cnpj_cliente", "11222333000144"},
    {6001, "endereco_bairro_cliente", "Rua das Flores 12 - Centro"},
    {6001, "cep_cidade_cliente", "CEP: 79800-000 - Dourados"},
    {6001, "endereco", "Caixa Postal 99"}, {6001, "bairro", "Vila Rica"}, {6001, "cep", "79800000"},
    {6001, "tipo_inscricao", "J"}, {6001, "codigo_cliente", "601"},
    {6001, "codigo_representante", "31"},      // the order's, not the title's 9
    {6001, "codigo_cliente_representante", "601/31"},
    {6001, "uf", "MS"}, {6001, "cidade", "DOURADOS"},
    {6001, "codigo_empresa", "1"}, {6001, "cnpj", "12.345.678/0001-90"},
    {6001, "nome_empresa", "Frigorífico Teste Ltda"}, {6001, "email_financeiro", "financeiro@frigorifico.test"},
    {6001, "complemento_cedente", "79800-000 DOURADOS MS"}, // the account's company
    {6001, "valor_minimo_boleto", "5"}, {6001, "taxa_adicional", "2.5"}, {6001, "multa", "2"},
    {6001, "id_especie_cobranca", "601"}, {6001, "impressao_vencimento_fat", "O"},
    {6001, "percentual_mora_diaria", "1"}, {6001, "nao_emite_boleto_faturamento", "0"},
    {6001, "tipo_identificador_boleto", "4"}, {6001, "cobranca_registrada", "1"}, {6001, "carteira", "601"},
    {6001, "mora", "0.03"},                    // the payer's own 3%
    {6001, "instrucao", " "}, {6001, "observacao_especie", " "},
    {6001, "carteira_impressao", "14"}, {6001, "especie_boleto", "DM"}, {6001, "dias_protesto", "5"},
    {6001, "tipo_cobranca_carteira", "0"}, {6001, "codigo_banco", "104"}, {6001, "numero_documento_boleto", "N"},
    {6001, "local_pagamento", "PREFERENCIALMENTE NAS CASAS LOTÉRICAS"},
    {6001, "nome_cedente", "Caixa Filial"}, {6001, "imprime_endereco_cedente", "0"},
    {6001, "uso_banco_cobranca", "null"}, {6001, "imprime_digito_verificador", "0"},
    {6001, "nosso_numero_regra_padrao", "1"}, {6001, "aceite_cobranca", "N"},
    {6001, "codigo_empresa_banco", "620620"}, {6001, "identificacao_empresa_cobranca", "null"},
    {6001, "utiliza_cobrebemx", "0"}, {6001, "linha_digitavel_recib_pagador", "null"},
    {6001, "nome_beneficiario", "null"}, {6001, "nosso_numero_ini", "100"}, {6001, "nosso_numero_fim", "200"},
    {6001, "prefixo_boleto", "null"}, {6001, "quantidade_resta_msg", "5"}, {6001, "flag_mensagem", "0"},
    {6001, "seq_conta_corrente_default", "620"}, {6001, "conta_corrente_default", "2222"},
    {6001, "digito_conta_corrente_default", "2"}, {6001, "tipo_conta", "3"}, {6001, "cip", "123"},
    {6001, "endereco_cedente", "Rua B, 20 Jardim"}, // the account's company's address
    {6001, "imprime_sacador_avalista", "0"}, {6001, "sacador_avalista", "null"},
    {6001, "sacador_avalista_cnpj", "12.345.678/0001-90"}, {6001, "boleto_responsabilidade", "B"},
    {6001, "codigo_cedente", "7654321"}, {6001, "digito_cedente", "3"},
    {6001, "tipo_impressao_plugboleto", "1"},  // of the bank's default account
    {6001, "nota_saida", "501"}, {6001, "sequencial_nota_saida", "6011"},
    {6001, "seq_conta_correspondente", "null"}, {6001, "banco_correspondente", "null"},
    {6001, "supplier_codigo_autorizacao", "AUT-77"}, {6001, "complemento", "NÃO RECEBER APÓS 30 DIAS"},
    {6001, "desconto_abatimento", "8.25"},     // 10,50 - 2,25; the 7,00 its bank never gets is left out
    {6001, "parcela", "001"}, {6001, "numero_documento", "502"}, // the first relation row with a note
    {6001, "valor_multa", "20"}, {6001, "codigo_convenio_pagamento", "CONV620"},
    {6001, "operacao_daycoval", "OP620"}, {6001, "codigo_cedente_daycoval", "7654321"},
    {6001, "digito_cedente_daycoval", "3"}, {6001, "situacao_aprovacao", "A"},
    {6001, "data_protesto", "10/04/2026"}, {6001, "valor_desconto", "15"},
    {6001, "vencimento_juliano", "0956"}, {6001, "codigo_cedente_formatado", "00000000000076543213"},
};

TEST_F(ConsultaBoleto, LaserRowOfATitleWithItsOwnAccountColumnByColumn)
{
    const Linhas linhas = abre(SqlBoletoLaser(), {}, 0);
    Confere(linhas, kTitulo6001);
    // The table above names every column of the row, no more.
    std::set<std::string> conferidas, colunas;
    for (const Esperado& e : kTitulo6001) conferidas.insert(e.coluna);
    for (const auto& [coluna, valor] : linhas.at(6001)) colunas.insert(coluna.toStdString());
    EXPECT_EQ(colunas, conferidas);
}

// The accounts, banks and payers the other titles stand for, column by column where they differ.
TEST_F(ConsultaBoleto, LaserRowsOfTheOtherBanks)
{
    const Linhas linhas = abre(SqlBoletoLaser(), {}, 0);
    Confere(linhas, {
        // 107: the bank's default account; the document number is the order's; a person.
        {6002, "numero_titulo", "7002"}, {6002, "numero_documento", "7002"}, {6002, "codigo_banco", "107"},
        {6002, "seq_conta_corrente_default", "612"}, {6002, "codigo_cedente", "445566"},
        {6002, "data_vencimento", "2026-05-20"}, {6002, "data_vencimento_hsbc", "200526"},
        {6002, "empresa_local", "2"}, {6002, "situacao_aprovacao", "P"}, {6002, "tipo_inscricao", "F"},
        {6002, "cnpj_cliente", "12345678909"}, {6002, "mora", "0.005"}, {6002, "valor_multa", "35.04"},
        {6002, "codigo_cliente_representante", "602/32"}, {6002, "local_pagamento", "null"},
        {6002, "cep_cidade_cliente", "CEP:  - "}, {6002, "endereco", "Rua Um 5"}, {6002, "cidade", "SAO PAULO"},
        {6002, "uf", "SP"}, {6002, "cep", "01001000"}, {6002, "nota_saida", "511"},
        {6002, "complemento_cedente", "79000-000 CAMPO GRANDE MS"}, {6002, "endereco_cedente", "Rua A, 10 Centro"},
        {6002, "operacao_daycoval", "null"}, {6002, "codigo_cedente_daycoval", "445566"},
        {6002, "tipo_impressao_plugboleto", "0"}, {6002, "desconto_abatimento", "0"},
        // 741.
        {6003, "codigo_banco", "741"}, {6003, "seq_conta_corrente_default", "613"}, {6003, "nota_saida", "521"},
        {6003, "carteira_impressao", "14"},
        // 399 without registration: the account prints its own address.
        {6004, "codigo_banco", "399"}, {6004, "cobranca_registrada", "0"}, {6004, "tipo_identificador_boleto", "3"},
        {6004, "endereco_cedente", "Av Paulista,1000 - Bela Vista - São Paulo - SP - CEP: 01310-100"},
        {6004, "complemento_cedente", "79000-000 CAMPO GRANDE MS"}, {6004, "carteira_impressao", "CSB"},
        {6004, "tipo_cobranca_carteira", "1"}, {6004, "dias_protesto", "null"}, {6004, "data_protesto", "null"},
        {6004, "data_vencimento_hsbc", "020626"}, {6004, "nota_saida", "null"},
        {6004, "codigo_cliente_representante", "601/"},
        // 453: the payer's billing address is only blanks, so the main one is printed (its city
        // still comes from the billing postal code).
        {6005, "codigo_banco", "453"}, {6005, "identificacao_empresa_cobranca", "00011234567890"},
        {6005, "endereco", "Av Dois 200"}, {6005, "bairro", "Industrial"}, {6005, "cep", "79000000"},
        {6005, "cidade", "DOURADOS"}, {6005, "nota_saida", "522"}, {6005, "mora", "0.005"},
        // 707: the Daycoval codes of the title's own account.
        {6006, "operacao_daycoval", "5544"}, {6006, "codigo_cedente_daycoval", "987654"},
        {6006, "digito_cedente_daycoval", "1"}, {6006, "codigo_convenio_pagamento", "CONV616"},
        // 224: the bank numbers its boletos, so the beneficiary code is the bank's.
        {6007, "codigo_cedente", "998877"}, {6007, "digito_cedente", "5"},
        {6007, "codigo_cedente_formatado", "00000000000009988775"}, {6007, "nao_emite_boleto_faturamento", "1"},
        {6007, "tipo_identificador_boleto", "2"}, {6007, "carteira_impressao", "null"},
        {6007, "especie_boleto", "DMI"}, {6007, "dias_protesto", "0"}, {6007, "data_protesto", "null"},
        {6007, "tipo_cobranca_carteira", "0"}, {6007, "vencimento_juliano", "1566"},
        // 033 through a correspondent account of bank 756: the guarantor, responsibility and
        // payment place are the correspondent's, the codes the bank's default account's.
        {6008, "codigo_banco", "33"}, {6008, "codigo_cedente", "12345"}, {6008, "digito_cedente", "6"},
        {6008, "seq_conta_correspondente", "619"}, {6008, "banco_correspondente", "756"},
        {6008, "local_pagamento", "PAGÁVEL PREFERENCIALMENTE NO SICOOB"},
        {6008, "imprime_sacador_avalista", "1"}, {6008, "sacador_avalista", "Fundo Garantidor SA"},
        {6008, "sacador_avalista_cnpj", "99.888.777/0001-66"}, {6008, "boleto_responsabilidade", "S"},
        {6008, "codigo_cedente_daycoval", "12345"}, {6008, "codigo_cedente_formatado", "00000000000000123456"},
        // 756: its instalment is always "001".
        {6009, "parcela", "001"},
        // No bank: selected, with no bank and no account.
        {6012, "codigo_banco", "null"}, {6012, "seq_conta_corrente_default", "null"}, {6012, "cip", "000"},
        {6012, "boleto_responsabilidade", "B"}, {6012, "numero_titulo", "T6012"}, {6012, "nota_saida", "501"},
    });
}

// Written-off titles and species that are not collected never come out; every other open title
// once, also the one whose order was invoiced in two notes (it takes the first).
TEST_F(ConsultaBoleto, EveryOpenCollectedTitleOnceWithTheBlocksOff)
{
    EXPECT_EQ(titulos(abre(SqlBoletoLaser(), {})),
              (std::set<int>{6001, 6002, 6003, 6004, 6005, 6006, 6007, 6008, 6009, 6012, 6013}));
    // The manual-note text wants a note and a bank.
    EXPECT_EQ(titulos(abre(SqlBoletoAvulso(), {})), (std::set<int>{6001, 6002, 6003, 6005, 6006, 6009}));
}

TEST_F(ConsultaBoleto, TitleSelectionUnderKey10)
{
    seleciona(10, {6001, 6010, 6011, 6012});
    seleciona(9, {6021}); // not asked for: no effect
    EXPECT_EQ(titulos(abre(SqlBoletoLaser(), {CriterioTitulos()})), (std::set<int>{6001, 6012}));
    EXPECT_EQ(titulos(abre(SqlBoletoAvulso(), {CriterioTitulos()})), (std::set<int>{6001}));
    // Both blocks on, as the texts are given: titles of the selection whose note is selected too.
    EXPECT_EQ(titulos(abre(SqlBoletoLaser(), {CriterioTitulos(), CriterioNotas()})), std::set<int>{});
    seleciona(9, {6011});
    EXPECT_EQ(titulos(abre(SqlBoletoLaser(), {CriterioTitulos(), CriterioNotas()})), (std::set<int>{6001, 6012}));
    // Key 66 only when asked for, and then key 10 does not select.
    seleciona(66, {6003, 6010});
    EXPECT_EQ(titulos(abre(SqlBoletoLaser(), {CriterioTitulosPlugBoleto()})), (std::set<int>{6003}));
    EXPECT_EQ(titulos(abre(SqlBoletoLaser(), {CriterioTitulos()})), (std::set<int>{6001, 6012}));
}

TEST_F(ConsultaBoleto, NoteSelectionUnderKey9TakesTheFirstSelectedNote)
{
    seleciona(10, {});
    seleciona(9, {6011, 6021});
    Linhas laser = abre(SqlBoletoLaser(), {CriterioNotas()});
    EXPECT_EQ(titulos(laser), (std::set<int>{6001, 6002, 6012}));
    Confere(laser, {{6001, "sequencial_nota_saida", "6011"}, {6002, "sequencial_nota_saida", "6021"}});
    // Title 6001 names note 502 alone and 6012 has no bank.
    EXPECT_EQ(titulos(abre(SqlBoletoAvulso(), {CriterioNotas()})), std::set<int>{6002});

    // Only the second note of order 601: title 6001 comes out once, with that note.
    seleciona(9, {6012});
    laser = abre(SqlBoletoLaser(), {CriterioNotas()});
    EXPECT_EQ(titulos(laser), std::set<int>{6001});
    Confere(laser, {{6001, "nota_saida", "502"}, {6001, "numero_titulo", "502"}});
    const Linhas avulso = abre(SqlBoletoAvulso(), {CriterioNotas()});
    EXPECT_EQ(titulos(avulso), std::set<int>{6001});
}

// A title of an order invoiced in two notes (no note of its own in the relation) is one row,
// with the order's first note, whatever else is selected.
TEST_F(ConsultaBoleto, TitleOfAnOrderWithTwoNotesComesOutOnce)
{
    seleciona(10, {6001});
    seleciona(9, {6011, 6012});
    for (const QStringList& criterios : {QStringList{}, QStringList{CriterioTitulos()}, QStringList{CriterioNotas()},
                                         QStringList{CriterioTitulos(), CriterioNotas()}}) {
        SCOPED_TRACE(criterios.join(u',').toStdString());
        const Linhas linhas = abre(SqlBoletoLaser(), criterios);
        ASSERT_TRUE(linhas.count(6001));
        Confere(linhas, {{6001, "nota_saida", "501"}});
        int vezes = 0;
        for (consulta_.first(); !consulta_.eof(); consulta_.next())
            vezes += consulta_.field(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).asInteger() == 6001;
        EXPECT_EQ(vezes, 1);
    }
}

// OPCAO_VALOR: 0 the title's value, 1 what is open (at the server's date, or at DATA_BASE for a
// title in another index), 2 the value updated to DATA_BASE, which is then the due date.
TEST_F(ConsultaBoleto, ValueOptions)
{
    const QDate base(2026, 4, 15);
    const Linhas valor = abre(SqlBoletoLaser(), {}, 0, base);
    Confere(valor, {{6001, "valor", "1000"}, {6001, "data_vencimento", "2026-04-05"}, {6013, "valor", "500"}});

    // 6001: 1000 - 50 abatement - 100 received (at the server's date whatever the base date);
    // 6013 (index 2): 500 - 200 received on 2026-04-10, at the base date.
    const Linhas aberto = abre(SqlBoletoLaser(), {}, 1, base);
    Confere(aberto, {{6001, "valor", "850"}, {6001, "data_vencimento", "2026-04-05"}, {6013, "valor", "300"},
                     {6002, "valor", "350.4"}, {6001, "valor_desconto", "12.75"}});
    Confere(abre(SqlBoletoLaser(), {}, 1, QDate(2026, 4, 9)), {{6001, "valor", "850"}, {6013, "valor", "500"}});

    // 6001 ten days after its original due date: 850 + 2% fine of 1000 + 10 days of 0,50.
    // 6002 not yet due: its open value. Both take the base date as due date.
    const Linhas atualizado = abre(SqlBoletoLaser(), {}, 2, base);
    Confere(atualizado, {{6001, "valor", "875"}, {6001, "data_vencimento", "2026-04-15"},
                         {6001, "data_vencimento_hsbc", "050426"}, {6001, "vencimento_juliano", "1056"},
                         {6001, "data_protesto", "20/04/2026"}, {6002, "valor", "350.4"},
                         {6002, "data_vencimento", "2026-04-15"}});
    // With the interest as a percentage of the value: 10 days of 0,5% of 1000.
    db_.connection().execute(QStringLiteral("UPDATE tulva.config_tulva SET calculo_mora = 'metodo_c'"));
    const Linhas percentual = abre(SqlBoletoLaser(), {}, 2, base);
    db_.connection().execute(QStringLiteral("UPDATE tulva.config_tulva SET calculo_mora = NULL"));
    Confere(percentual, {{6001, "valor", "920"}});

    // The manual-note text reads the same values.
    Confere(abre(SqlBoletoAvulso(), {}, 2, base), {{6001, "valor", "875"}, {6001, "data_vencimento", "2026-04-15"}});
}

// The manual-note text: notes through the title's own relation rows, the tax number as stored,
// a billing address of blanks printed, every abatement counted, the instalment of bank 756 as
// stored and the Daycoval codes of the collection parameters.
TEST_F(ConsultaBoleto, ManualNoteTextDifferences)
{
    const Linhas linhas = abre(SqlBoletoAvulso(), {}, 0);
    Confere(linhas, {
        {6001, "nota_saida", "502"}, {6001, "sequencial_nota_saida", "6012"}, {6001, "numero_titulo", "502"},
        {6001, "codigo_representante", "9"}, {6001, "codigo_cliente_representante", "601/9"},
        {6001, "cnpj_cliente", "11.222.333/0001-44"}, {6001, "endereco", "Caixa Postal 99"},
        {6001, "endereco_cedente", "Rua A, 10 Centro"}, {6001, "desconto_abatimento", "15.25"},
        {6001, "complemento_cedente", "79800-000 DOURADOS MS"}, {6001, "operacao_daycoval", "null"},
        {6002, "numero_titulo", "7002"},
        {6005, "endereco", "    "}, {6005, "bairro", "Nenhum"}, {6005, "cep", "79800000"},
        {6006, "operacao_daycoval", "PC5544"}, {6006, "codigo_cedente_daycoval", "111222"},
        {6006, "digito_cedente_daycoval", "9"},
        {6009, "parcela", "002"},
    });
    EXPECT_FALSE(linhas.at(6001).count(QStringLiteral("tipo_impressao_plugboleto")));
}

// The web-service variant: the one title asked, of any charge species unless told, with the
// laser row's columns and the two the service's field map adds.
TEST_F(ConsultaBoleto, WebVariantSelectsTheOneTitleOfAnySpecies)
{
    struct Caso {
        int titulo;
        bool somenteCobranca;
        bool linha;
    } casos[] = {{6003, false, true}, {6011, false, true}, {6011, true, false}, {6010, false, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.titulo);
        platform::Query web(db_);
        web.setSql(SqlBoletoPlugBoleto(c.somenteCobranca));
        web.bind(QStringLiteral("OPCAO_VALOR"), 0).bind(QStringLiteral("DATA_BASE"), QDate(2026, 4, 15));
        web.bind(QStringLiteral("TITULO_RECEBER"), c.titulo);
        web.open();
        ASSERT_EQ(web.recordCount(), c.linha ? 1 : 0); // 6010 is written off
        if (!c.linha) continue;
        EXPECT_EQ(web.field(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).asInteger(), c.titulo);
        EXPECT_EQ(web.field(QStringLiteral("SacadoEnderecoPais")).asString(), QStringLiteral("Brasil"));
        EXPECT_TRUE(web.field(QStringLiteral("ID_INTEGRACAO_PLUGBOLETO")).isNull());
        // The laser row's columns, the same values.
        seleciona(10, {c.titulo});
        const Linhas laser = abre(SqlBoletoLaser(), {CriterioTitulos()});
        if (laser.count(c.titulo)) {
            EXPECT_EQ(Texto(web.field(QStringLiteral("VALOR"))), laser.at(c.titulo).at(QStringLiteral("valor")));
        }
    }
}

// The texts as given have both blocks on (key 66's off); switching leaves each parameter bound
// once by name, and never touches the company e-mail's block.
TEST_F(ConsultaBoleto, TextsCarryBothBlocksOnAndTheirParametersOnce)
{
    for (const QString& sql : {SqlBoletoLaser(), SqlBoletoAvulso()}) {
        EXPECT_TRUE(sql.contains(QStringLiteral("/*CRITERIO-00(I)*/")));
        EXPECT_TRUE(sql.contains(QStringLiteral("/*CRITERIO-01(I)*/")));
        EXPECT_TRUE(sql.contains(QStringLiteral("/*CRITERIO-02(R)")));
        const QString desligado = TrechosConsultaBoleto(sql, {});
        EXPECT_EQ(desligado.count(QStringLiteral("(I)*/")), 2) << "only EMAIL-EMPRESA and ESPECIE-CO stay on";
        EXPECT_TRUE(desligado.contains(QStringLiteral("/*EMAIL-EMPRESA(I)*/")));
        EXPECT_TRUE(desligado.contains(QStringLiteral("/*ESPECIE-CO(I)*/")));
        EXPECT_EQ(TrechosConsultaBoleto(desligado, {CriterioTitulos(), CriterioNotas()}), sql);
        EXPECT_EQ(sql.count(QStringLiteral(":OPCAO_VALOR")), 2);
        EXPECT_EQ(sql.count(QStringLiteral(":DATA_BASE")), 3);
    }
    EXPECT_EQ(SqlBoletoLaser().count(QStringLiteral("/*CRITERIO-01(I)*/")), 2);
    EXPECT_EQ(SqlBoletoAvulso().count(QStringLiteral("/*CRITERIO-01(I)*/")), 1);
    // Opened without JIT compilation, the session's setting given back.
    db_.connection().execute(QStringLiteral("SET jit = on"));
    AbreConsultaBoleto(consulta_, SqlBoletoLaser(), {}, 0, QDate(2026, 4, 15));
    EXPECT_EQ(consulta_.paramNames().size(), 2);
    EXPECT_EQ(db_.connection().scalar(QStringLiteral("SELECT current_setting('jit')")).toString(), QStringLiteral("on"));
}

} // namespace
