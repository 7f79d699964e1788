// The delivery-monitoring service's master data and orders on real PostgreSQL against the REST
// stand-in, through the console's hidden "Envia Carga" and "Envia Pedido" for company 95: a vehicle
// with its type and carrier (found, not found, without CNPJ, known by its stored id); an order with
// its group, state, city, point, each product once, the order with its summed weights and its items
// with one refused and the rerun after it; an order whose client has its point; an order whose
// place has its city.
#include "integrations/monitoring_console/CadastrosEntregas.h"
#include "integrations/monitoring_console/OperacoesConsole.h"

#include "host/ServicosIntegracaoLocal.h"
#include "frame/Sessao.h"
#include "platform/Connection.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::integrations::monitoring_console;
using integrations::registry::Json;
using Resposta = host::ServicosIntegracaoLocal::Resposta;

namespace {

// Builds the answer of a successful lookup or creation. The id is spliced into the JSON unescaped,
// so callers pass plain text such as TR-5.
Resposta Achado(const char* id)
{
    return {200, QByteArray(R"({"success":true,"data":{"id":")") + id + R"(","nome":"x"}})"};
}
// The tests expect this answer to give a notice and let the operation decide how to go on, unlike
// the 400 answers, which end it.
const Resposta kNaoAchado{404, R"({"success":false,"message":"not found"})"};
const Resposta kRecusado{400, R"({"success":false,"message":"Produto inválido"})"};

class CadastrosEntregasTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco = test::TestDatabase::instance().connect();
        frame::PreparaSessao(*banco, 1);
        test::SemeiaSeFaltar(*banco, "integracoes", QStringLiteral("SELECT count(*) FROM tulva_mat.integracao_api WHERE id_integracao_api = 93"));
        test::SemeiaSeFaltar(*banco, "monitoramento_entregas", QStringLiteral("SELECT count(*) FROM tulva_ven.romaneio WHERE sequencial_romaneio = 9601"));
        test::SemeiaSeFaltar(*banco, "monitoramento_cadastros", QStringLiteral("SELECT count(*) FROM tulva_fro.tipo_frota WHERE codigo_tipo = 9701"));
        // The log is emptied because the vehicle test compares the whole table, row by row,
        // without a filter.
        banco->execute(QStringLiteral("DELETE FROM tulva_mat.integracao_log"));
        banco->execute(QStringLiteral("UPDATE tulva_mat.integracao_api SET url = :url, token = NULL WHERE id_integracao_api = 95"),
                       {{QStringLiteral("url"), servico.url()}});
        // Every id the seed leaves empty emptied again, the seeded ones as they were.
        for (const char* sql : {
                 "UPDATE tulva_fro.tipo_frota SET id_integracao_ravex = NULL WHERE codigo_tipo = 9701",
                 "UPDATE tulva_fro.proprietario SET id_integracao_ravex = CASE codigo_proprietario WHEN 9703 THEN 'T-99' END "
                 "WHERE codigo_proprietario BETWEEN 9701 AND 9703",
                 "UPDATE tulva_fro.equipamento SET id_integracao_ravex = NULL WHERE codigo_equipamento BETWEEN 9701 AND 9703",
                 "UPDATE tulva_fin.tipo_cliente SET id_integracao_ravex = CASE sequencial_tipo_cliente WHEN 98 THEN 'G-8' END "
                 "WHERE sequencial_tipo_cliente IN (97, 98)",
                 "UPDATE tulva_fin.cliente SET id_uf_ravex = NULL, id_cidade_ravex = NULL, "
                 "id_integracao_ravex = CASE codigo_cliente WHEN 97902 THEN 'P-9' END WHERE codigo_cliente BETWEEN 97901 AND 97903",
                 "UPDATE tulva_ven.produto SET id_integracao_ravex = CASE sequencial_produto WHEN 9703 THEN 'PR-3' END "
                 "WHERE sequencial_produto BETWEEN 9701 AND 9703",
                 "UPDATE tulva_ven.pedido SET id_integracao_ravex = NULL WHERE sequencial_pedido IN (970101, 970201, 970301)",
                 "UPDATE tulva_ven.item_pedido SET id_integracao_ravex = NULL WHERE sequencial_pedido IN (970101, 970201, 970301)",
                 "DELETE FROM tulva_ven.pedido_integracao WHERE sequencial_pedido IN (970101, 970201, 970301) AND id_pedido_integracao <> 97021",
                 "UPDATE tulva_ven.pedido_integracao SET situacao_integracao = 'P' WHERE id_pedido_integracao = 97021",
             })
            banco->execute(QString::fromLatin1(sql));
        servico.ligaRavex();
    }

    void botao(const QString& acao, const JanelaRoteirizacao& janela)
    {
        servico.limpaChamadas();
        linhas.clear();
        cores.clear();
        // Text and colour are appended together, so the same index in both lists belongs to one
        // console line; corDe depends on that.
        console = std::make_unique<ConsoleMonitoramento>(*banco, [this](const QString& t, const QColor& c) {
            linhas << t;
            cores << c;
        });
        console->vCodigoEmpresa = 95;
        OperacoesConsole operacoes(*console, Q_Parametros(*banco, 95));
        // The window's values must be in place before Botao runs, since they name the vehicle or
        // order to send.
        operacoes.janela = janela;
        operacoes.Botao(acao);
    }
    // The window takes the vehicle first, the order second and the client type last; a vehicle
    // send leaves the order at zero and the type empty.
    void enviaCarga(double veiculo) { botao(QStringLiteral("Envia Carga"), {veiculo, 0, {}}); }
    // The type is the client group's description: for a group without an id it becomes the "nome"
    // that is posted, as with "ATACADO".
    void enviaPedido(double pedido, const char* tipo = "ATACADO") { botao(QStringLiteral("Envia Pedido"), {0, pedido, QString::fromUtf8(tipo)}); }

    // Lists the calls as "METHOD path" in the order they were made. Token requests are left out,
    // so the expected sequences hold whether or not a press had to renew the token.
    QStringList caminhos() const
    {
        QStringList c;
        for (const auto& x : servico.chamadas())
            if (x.caminho != QLatin1String(host::ServicosIntegracaoLocal::kCaminhoTokenRavex)) c << x.metodo + QLatin1Char(' ') + x.caminho;
        return c;
    }
    // Collects the parsed bodies of the POSTs to exactly this path, in call order. Tests read the
    // first with value(0), which gives a default Json rather than an out-of-range access when
    // nothing was posted.
    QList<Json> corpos(const QString& caminho) const
    {
        QList<Json> l;
        for (const auto& x : servico.chamadas())
            if (x.metodo == u"POST" && x.caminho == caminho) l << Json::parse(x.corpo.toStdString());
        return l;
    }
    // Reads one value as text. A null column comes back as an empty string, which the refused
    // vehicle type test uses to show that no id was stored.
    QString id(const QString& sql) { return banco->scalar(sql).toString(); }
    // Returns the first column of each row in the order the query gives, so a query whose rows are
    // compared as a list needs its own ORDER BY.
    QStringList ids(const char* sql)
    {
        const platform::Result r = banco->exec(QString::fromUtf8(sql));
        QStringList l;
        for (int i = 0; i < r.rowCount(); ++i) l << r.value(i, 0).toString();
        return l;
    }
    // Gives one entry per item in item order, with "-" where no id is stored. A result such as
    // RVX-6, -, - therefore shows at which item a send stopped.
    QStringList idsItens(double pedido)
    {
        const platform::Result r = banco->exec(QStringLiteral("SELECT nvl(id_integracao_ravex, '-') FROM tulva_ven.item_pedido "
                                                             "WHERE sequencial_pedido = :p ORDER BY sequencial_item_pedido"),
                                               {{QStringLiteral("p"), pedido}});
        QStringList l;
        for (int i = 0; i < r.rowCount(); ++i) l << r.value(i, 0).toString();
        return l;
    }
    // Joins the order's letter, the integration's letter and the file name of each integration
    // row: "F", "E" and "API" read as "FEAPI". An order without a row gives an empty list, and a
    // duplicate row would show as a second entry.
    QStringList integracao(double pedido)
    {
        const platform::Result r = banco->exec(QStringLiteral("SELECT situacao_pedido || situacao_integracao || nome_arquivo FROM "
                                                             "tulva_ven.pedido_integracao WHERE sequencial_pedido = :p"),
                                               {{QStringLiteral("p"), pedido}});
        QStringList l;
        for (int i = 0; i < r.rowCount(); ++i) l << r.value(i, 0).toString();
        return l;
    }
    // Looks up the colour of the first line with exactly this text. When the line was not written,
    // indexOf gives -1 and value returns an invalid colour, so comparing with an expected colour
    // also checks that the line appeared.
    QColor corDe(const QString& linha) const { return cores.value(linhas.indexOf(linha)); }

    // Declared before the console, which works on this connection, so that it is destroyed after
    // it.
    std::unique_ptr<platform::Connection> banco;
    // Unless a test sets the answer, a creation gets the next id of one counter shared by all
    // paths: RVX-1, RVX-2 and so on. Expected ids in the tests therefore depend on the order of
    // the POSTs.
    host::ServicosIntegracaoLocal servico;
    std::unique_ptr<ConsoleMonitoramento> console;
    QStringList linhas;
    QList<QColor> cores;
};

// Reads a field as a JSON string without converting it, so the comparisons also check that
// weights, quantities and codes travel as text and not as numbers.
std::string Str(const Json& j, const char* campo) { return j.at(campo).get<std::string>(); }

// Type, carrier and vehicle all start without an id. The type and the vehicle are created and the
// carrier is looked up by its CNPJ, so the counter gives RVX-1 to the type and RVX-2 to the
// vehicle, while the carrier has the id set here.
TEST_F(CadastrosEntregasTest, VehicleTypeCarrierFoundAndVehicleAreSentWithKilosAsWeightAndCubicMetresAsVolume)
{
    servico.responde(QStringLiteral("/ravex/transportadoras/cnpj/12345678000199"), Achado("TR-5"));
    enviaCarga(9701);
    EXPECT_EQ(caminhos(), (QStringList{QStringLiteral("POST /ravex/tipos-veiculo"),
                                       QStringLiteral("GET /ravex/transportadoras/cnpj/12345678000199"),
                                       QStringLiteral("POST /ravex/veiculos")}));
    const Json tipo = corpos(QStringLiteral("/ravex/tipos-veiculo")).value(0);
    // The type's "nome" is its carrier's description (the owner's DESCRICAO), not the type's own.
    EXPECT_EQ(tipo.dump(), R"({"nome":"FROTA SERRA","peso":"14000","cubagem":"45,5","tara":"9000,25","descricao":"","ehCavalo":false})");
    const Json veiculo = corpos(QStringLiteral("/ravex/veiculos")).value(0);
    // The type's and carrier's ids just stored travel with the vehicle.
    EXPECT_EQ(Str(veiculo, "transportadoraId"), "TR-5");
    EXPECT_EQ(Str(veiculo, "tipoVeiculoId"), "RVX-1");
    EXPECT_EQ(Str(veiculo, "frota"), "F-12");
    EXPECT_EQ(Str(veiculo, "placa"), "JKL 3456");
    EXPECT_EQ(Str(veiculo, "peso"), "14000");
    EXPECT_EQ(Str(veiculo, "cubagem"), "45,5");
    // The vehicle's tara has a decimal point, while its cubagem and the type's tara have a comma.
    // The expected strings keep the format of each field, so one shared number format would break
    // this test.
    EXPECT_EQ(Str(veiculo, "tara"), "8000.5");
    EXPECT_EQ(Str(veiculo, "eixos"), "2");
    // These two flags are real JSON booleans, so they are compared directly and not through Str.
    EXPECT_EQ(veiculo.at("spot"), false);
    EXPECT_EQ(veiculo.at("estrangeiro"), false);
    // All three ids must end up in their own tables, because the second send below decides from
    // them what still has to be posted.
    EXPECT_EQ(id(QStringLiteral("SELECT id_integracao_ravex FROM tulva_fro.tipo_frota WHERE codigo_tipo = 9701")), QStringLiteral("RVX-1"));
    EXPECT_EQ(id(QStringLiteral("SELECT id_integracao_ravex FROM tulva_fro.proprietario WHERE codigo_proprietario = 9701")), QStringLiteral("TR-5"));
    EXPECT_EQ(id(QStringLiteral("SELECT id_integracao_ravex FROM tulva_fro.equipamento WHERE codigo_equipamento = 9701")), QStringLiteral("RVX-2"));
    EXPECT_FALSE(linhas.contains(QStringLiteral("Transportadora não localizada")));
    EXPECT_EQ(corDe(QStringLiteral("Veículo enviado com sucesso...")), CorSucesso());
    // The carrier's row is described by the id found, the vehicle's by the id stored.
    EXPECT_EQ(ids("SELECT identificador || '|' || chave FROM tulva_mat.integracao_log ORDER BY id_integracao_log"),
              (QStringList{QStringLiteral("Atualização Token INCLUSÃO|0"), QStringLiteral("Envio de Tipo Veículo Concluído INCLUSÃO|9701"),
                           QStringLiteral("TR-5 INCLUSÃO|9701"), QStringLiteral("RVX-2 INCLUSÃO|9701")}));

    // Everything has its id: only the carrier is looked up again.
    enviaCarga(9701);
    EXPECT_EQ(caminhos(), QStringList{QStringLiteral("GET /ravex/transportadoras/cnpj/12345678000199")});
}

// The vehicle goes only under a carrier the service knows: found now, or its id stored.
TEST_F(CadastrosEntregasTest, VehicleIsSentOnlyUnderAKnownCarrier)
{
    // With an id already stored the type is not posted, so each case begins at the carrier and the
    // first vehicle created gets RVX-1.
    banco->execute(QStringLiteral("UPDATE tulva_fro.tipo_frota SET id_integracao_ravex = 'TV-1' WHERE codigo_tipo = 9701"));
    servico.responde(QStringLiteral("/ravex/transportadoras/cnpj/12345678000199"), kNaoAchado);
    servico.responde(QStringLiteral("/ravex/transportadoras/cnpj/98765432000155"), kNaoAchado);
    // The expected notice is true in all three cases, including the one that sends the vehicle: it
    // reports the lookup, not the outcome. A null carrier marks a case in which no vehicle body is
    // expected.
    const struct {
        double veiculo;
        QStringList chamadas;
        bool naoLocalizada;
        const char* transportadora;
    } casos[] = {
        // Not found, no id stored: no vehicle.
        {9701, {QStringLiteral("GET /ravex/transportadoras/cnpj/12345678000199")}, true, nullptr},
        // No CNPJ or CPF: no lookup, no vehicle.
        {9702, {}, true, nullptr},
        // Not found now but its id stored: the vehicle under that id.
        {9703, {QStringLiteral("GET /ravex/transportadoras/cnpj/98765432000155"), QStringLiteral("POST /ravex/veiculos")}, true, "T-99"},
    };
    for (const auto& k : casos) {
        // Adds the vehicle's code to each failure message, since the cases share the same
        // assertions.
        SCOPED_TRACE(k.veiculo);
        enviaCarga(k.veiculo);
        EXPECT_EQ(caminhos(), k.chamadas);
        EXPECT_EQ(linhas.contains(QStringLiteral("Transportadora não localizada")), k.naoLocalizada);
        if (k.transportadora) {
            const Json v = corpos(QStringLiteral("/ravex/veiculos")).value(0);
            EXPECT_EQ(Str(v, "transportadoraId"), k.transportadora);
            EXPECT_EQ(Str(v, "eixos"), "2"); // wheel type 05
            EXPECT_EQ(Str(v, "tara"), "7500");
        }
        // The flag tells whether the carrier was found in this press. It stays false for 9703 as
        // well, whose vehicle goes out under the stored T-99.
        EXPECT_FALSE(console->vExisteTransportadora);
    }
    // Checked after all the cases: the two vehicles that were not sent must still have no id.
    EXPECT_EQ(ids("SELECT nvl(id_integracao_ravex, '-') FROM tulva_fro.equipamento WHERE codigo_equipamento BETWEEN 9701 AND 9703 "
                  "ORDER BY codigo_equipamento"),
              (QStringList{QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("RVX-1")}));
}

// The type comes first in a vehicle send, so its refusal must stop the operation before the
// carrier is looked up or the vehicle posted.
TEST_F(CadastrosEntregasTest, RefusedVehicleTypeEndsTheOperationWithItsLogRow)
{
    servico.responde(QStringLiteral("/ravex/tipos-veiculo"), {400, R"({"success":false,"message":"nome duplicado"})"});
    enviaCarga(9701);
    EXPECT_EQ(caminhos(), QStringList{QStringLiteral("POST /ravex/tipos-veiculo")});
    // The console line carries the service's answer word for word, so the expected text repeats
    // the JSON body set above.
    const QString falha = QStringLiteral("Atenção! Falha no Envio do Tipo Veículo - {\"success\":false,\"message\":\"nome duplicado\"}"
                                         ", verifique no console de integração");
    EXPECT_EQ(corDe(falha), CorFalha());
    // A refused type is logged under key 0 with a pending situation, whereas an accepted one is
    // logged under its own code, 9701.
    EXPECT_EQ(ids("SELECT identificador || '|' || chave || '|' || situacao FROM tulva_mat.integracao_log "
                  "WHERE identificador LIKE 'Envio de Tipo%'"),
              QStringList{QStringLiteral("Envio de Tipo Veículo Pendente INCLUSÃO|0|Integração Pendente (Cliente)")});
    EXPECT_TRUE(id(QStringLiteral("SELECT id_integracao_ravex FROM tulva_fro.tipo_frota WHERE codigo_tipo = 9701")).isEmpty());
}

// Goes through the whole chain, where each step needs ids from earlier ones. The counter gives
// RVX-1 to the group, RVX-2 to the point, RVX-3 and RVX-4 to the products, RVX-5 to the order and
// RVX-6 to the first item; state and city answer with ids set here and use none.
TEST_F(CadastrosEntregasTest, FullOrderSendsGroupStateCityPointProductsOnceOrderAndItemsThenResumesAfterARefusedItem)
{
    servico.responde(QStringLiteral("/ravex/paises/Brasil/estados/SC"), Achado("UF-42"));
    // The city's path contains the state id answered above, so this answer is reached only if
    // UF-42 was carried from one lookup to the next.
    servico.responde(QStringLiteral("/ravex/estados/UF-42/cidades/JOINVILLE"), Achado("CID-7"));
    // RVX-5 is the id the order will receive as the fifth creation. One more or one fewer POST
    // before it would change that id, and this refusal would no longer apply. Only the second item
    // is refused.
    servico.respondeNaChamada(QStringLiteral("/ravex/pedidos/RVX-5/itens"), 2, kRecusado);
    enviaPedido(970101);
    // The order has three items but just two item calls are expected: the refusal of the second
    // keeps the third from being tried.
    EXPECT_EQ(caminhos(), (QStringList{QStringLiteral("POST /ravex/grupos-referencia"),
                                       QStringLiteral("GET /ravex/paises/Brasil/estados/SC"),
                                       QStringLiteral("GET /ravex/estados/UF-42/cidades/JOINVILLE"),
                                       QStringLiteral("POST /ravex/pontos-referencia"),
                                       QStringLiteral("POST /ravex/produtos"), QStringLiteral("POST /ravex/produtos"),
                                       QStringLiteral("POST /ravex/pedidos"),
                                       QStringLiteral("POST /ravex/pedidos/RVX-5/itens"), QStringLiteral("POST /ravex/pedidos/RVX-5/itens")}));
    EXPECT_EQ(corpos(QStringLiteral("/ravex/grupos-referencia")).value(0).dump(), R"({"nome":"ATACADO"})");
    const Json ponto = corpos(QStringLiteral("/ravex/pontos-referencia")).value(0);
    EXPECT_EQ(Str(ponto, "codigo"), "97901");
    EXPECT_EQ(Str(ponto, "tipoPessoa"), "F");
    EXPECT_EQ(Str(ponto, "cnPjCpf"), "11222333000181");
    EXPECT_EQ(Str(ponto, "numeroIdentificacao"), "254.123.456");
    EXPECT_EQ(Str(ponto, "telefone"), "4734331234"); // the entity's first phone, digits only
    EXPECT_EQ(Str(ponto, "email"), "compras@norte.com.br");
    EXPECT_EQ(Str(ponto, "contato"), "compras@norte.com.br");
    EXPECT_EQ(Str(ponto, "endereco"), "RUA XV, 100");
    EXPECT_EQ(Str(ponto, "complemento"), "");
    EXPECT_EQ(Str(ponto, "bairro"), "CENTRO");
    EXPECT_EQ(Str(ponto, "cep"), "89201100");
    EXPECT_EQ(Str(ponto, "latitude"), "-26,3");
    EXPECT_EQ(Str(ponto, "longitude"), "-48,84");
    // The group's id from the first POST and the city's id from the lookup come together here, so
    // both must be known before the point is sent.
    EXPECT_EQ(Str(ponto, "grupoReferenciaId"), "RVX-1");
    EXPECT_EQ(Str(ponto, "cidadeId"), "CID-7");
    // Product 9701 is in two item rows and sent once.
    const QList<Json> produtos = corpos(QStringLiteral("/ravex/produtos"));
    // Fatal, because the lines below index both products.
    ASSERT_EQ(produtos.size(), 2);
    EXPECT_EQ(produtos[0].dump(), R"({"codigo":"9701","descricao":"PICANHA","unidade":"KG","pesoLiquido":"1","pesoBruto":"1,05"})");
    EXPECT_EQ(Str(produtos[1], "codigo"), "9702");
    // The order's weight sums its products' rows: 10.4 + 5 of 9701 shipped and by quantity, 2 x 12 of 9702 in units.
    const Json pedido = corpos(QStringLiteral("/ravex/pedidos")).value(0);
    EXPECT_EQ(Str(pedido, "numero"), "970101");
    EXPECT_EQ(Str(pedido, "estimativaEntrega"), "2026-12-20T08:00:00.000Z");
    EXPECT_EQ(Str(pedido, "dataPedido"), "2026-12-18T14:30:15.000Z");
    // 10.4 + 5 + 24 = 39.4, written with two decimals and a point, unlike the value below, which
    // has no padding.
    EXPECT_EQ(Str(pedido, "pesoBruto"), "39.40");
    EXPECT_EQ(Str(pedido, "pesoLiquido"), "39.40");
    // The value covers all three items, although the third is not sent in this press: 10 x 25.5 =
    // 255 and 2 x 100 = 200 leave 127.5, which is 5 x 25.5 for the second row of product 9701.
    EXPECT_EQ(Str(pedido, "valorPedido"), "582.5");
    EXPECT_EQ(Str(pedido, "observacoes"), "ENTREGAR PELA MANHA");
    EXPECT_EQ(Str(pedido, "unidadeId"), "501");
    EXPECT_EQ(Str(pedido, "pontoReferenciaId"), "RVX-2");
    const QList<Json> itens = corpos(QStringLiteral("/ravex/pedidos/RVX-5/itens"));
    ASSERT_EQ(itens.size(), 2);
    // The item carries its quantity of 10, not the shipped 10.4 that counts in the order's weight.
    // The product is named by the id the service gave it, not by its own code.
    EXPECT_EQ(itens[0].dump(), R"({"quantidade":"10","valorUnitario":"25.5","produtoId":"RVX-3"})");
    EXPECT_EQ(itens[1].dump(), R"({"quantidade":"2","valorUnitario":"100","produtoId":"RVX-4"})");

    EXPECT_EQ(id(QStringLiteral("SELECT id_integracao_ravex FROM tulva_fin.tipo_cliente WHERE sequencial_tipo_cliente = 97")), QStringLiteral("RVX-1"));
    // One row shows all three ids of the client. In PostgreSQL a null in any of them would make
    // the joined text null, so a missing id fails the comparison.
    EXPECT_EQ(id(QStringLiteral("SELECT id_uf_ravex || '|' || id_cidade_ravex || '|' || id_integracao_ravex FROM tulva_fin.cliente "
                                "WHERE codigo_cliente = 97901")),
              QStringLiteral("UF-42|CID-7|RVX-2"));
    EXPECT_EQ(ids("SELECT nvl(id_integracao_ravex, '-') FROM tulva_ven.produto WHERE sequencial_produto IN (9701, 9702) ORDER BY 1"),
              (QStringList{QStringLiteral("RVX-3"), QStringLiteral("RVX-4")}));
    EXPECT_EQ(id(QStringLiteral("SELECT id_integracao_ravex FROM tulva_ven.pedido WHERE sequencial_pedido = 970101")), QStringLiteral("RVX-5"));
    // The refused item and the one never tried look the same here, and both are picked up by the
    // rerun.
    EXPECT_EQ(idsItens(970101), (QStringList{QStringLiteral("RVX-6"), QStringLiteral("-"), QStringLiteral("-")}));
    // The refused item ends the operation quietly: no integration row, no success line.
    EXPECT_TRUE(integracao(970101).isEmpty());
    EXPECT_FALSE(linhas.contains(QStringLiteral("Pedido integrado com sucesso...")));
    // The order itself was accepted, so its confirmation is logged under its new id even though
    // its items are incomplete.
    EXPECT_EQ(ids("SELECT chave FROM tulva_mat.integracao_log WHERE identificador LIKE 'Confirmação de Envio do Pedido%'"),
              QStringList{QStringLiteral("RVX-5")});

    // The rerun sends only the two items without id and writes the order's row.
    enviaPedido(970101);
    // Group, place, point, products and order have their ids stored by now, so the rerun goes
    // straight to the items, under the same RVX-5.
    EXPECT_EQ(caminhos(), (QStringList{QStringLiteral("POST /ravex/pedidos/RVX-5/itens"), QStringLiteral("POST /ravex/pedidos/RVX-5/itens")}));
    // The refused call used no number, so the second item continues with RVX-7.
    EXPECT_EQ(idsItens(970101), (QStringList{QStringLiteral("RVX-6"), QStringLiteral("RVX-7"), QStringLiteral("RVX-8")}));
    // The integration row appears only now that each item has its id.
    EXPECT_EQ(integracao(970101), QStringList{QStringLiteral("FEAPI")});
    EXPECT_EQ(corDe(QStringLiteral("Pedido integrado com sucesso...")), CorSucesso());
}

// Seeded ids cover the group, the point and product 9703. Product 9702 is the first creation and
// takes RVX-1, which leaves RVX-2 for the order.
TEST_F(CadastrosEntregasTest, ClientWithItsPointGoesStraightToProductsAndSetsTheIntegrationRowToE)
{
    enviaPedido(970201, "VAREJO NORTE");
    // Group 98 and point 'P-9' are known; product 9703 has its id, 9702 is sent.
    EXPECT_EQ(caminhos(), (QStringList{QStringLiteral("POST /ravex/produtos"), QStringLiteral("POST /ravex/pedidos"),
                                       QStringLiteral("POST /ravex/pedidos/RVX-2/itens"), QStringLiteral("POST /ravex/pedidos/RVX-2/itens")}));
    const Json pedido = corpos(QStringLiteral("/ravex/pedidos")).value(0);
    EXPECT_EQ(Str(pedido, "pontoReferenciaId"), "P-9");
    // 3 by quantity, 1 unit of 12.25 (the item's average weight over the product's).
    EXPECT_EQ(Str(pedido, "pesoBruto"), "15.25");
    EXPECT_EQ(Str(pedido, "valorPedido"), "154");
    EXPECT_EQ(Str(pedido, "observacoes"), "");
    // The first item uses the product id that was already stored, although that product was not
    // posted in this press.
    EXPECT_EQ(Str(corpos(QStringLiteral("/ravex/pedidos/RVX-2/itens")).value(0), "produtoId"), "PR-3");
    EXPECT_EQ(integracao(970201), QStringList{QStringLiteral("FEAPI")});
    // Still one row: SetUp kept the seeded 97021 and set it back to "P", and the send changed that
    // row instead of adding another.
    EXPECT_EQ(id(QStringLiteral("SELECT count(*) FROM tulva_ven.pedido_integracao WHERE sequencial_pedido = 970201")), QStringLiteral("1"));

    // An order already "E" is left as it is; nothing is sent again.
    enviaPedido(970201, "VAREJO NORTE");
    EXPECT_TRUE(caminhos().isEmpty());
    EXPECT_EQ(integracao(970201), QStringList{QStringLiteral("FEAPI")});
}

// The place already has its city and the group its id, so the very first call is the point. It
// takes RVX-1, the id expected on the client at the end.
TEST_F(CadastrosEntregasTest, PlaceWithItsCitySkipsTheLookupsAndSendsThePointFromThePlace)
{
    enviaPedido(970301, "VAREJO NORTE");
    // value(0) gives an empty string when no call was made, so this fails as a plain comparison
    // instead of reading out of range.
    EXPECT_EQ(caminhos().value(0), QStringLiteral("POST /ravex/pontos-referencia"));
    EXPECT_TRUE(linhas.contains(QStringLiteral("Cidade e Estado já parametrizados...")));
    const Json ponto = corpos(QStringLiteral("/ravex/pontos-referencia")).value(0);
    EXPECT_EQ(Str(ponto, "endereco"), "RUA DAS PALMEIRAS, 7");
    EXPECT_EQ(Str(ponto, "bairro"), "ITINGA");
    EXPECT_EQ(Str(ponto, "cep"), "89245100");
    EXPECT_EQ(Str(ponto, "latitude"), "-26,37");
    EXPECT_EQ(Str(ponto, "cidadeId"), "CID-1");
    EXPECT_EQ(Str(ponto, "grupoReferenciaId"), "G-8");
    // The field is still sent when there is no phone, as an empty string.
    EXPECT_EQ(Str(ponto, "telefone"), "");
    EXPECT_EQ(id(QStringLiteral("SELECT id_integracao_ravex FROM tulva_fin.cliente WHERE codigo_cliente = 97903")), QStringLiteral("RVX-1"));
}

// A missing state or city is a notice and not a failure: the point is still posted.
TEST_F(CadastrosEntregasTest, StateNotFoundIsANoticeAndTheCityIsLookedUpAllTheSame)
{
    servico.responde(QStringLiteral("/ravex/paises/Brasil/estados/SC"), kNaoAchado);
    enviaPedido(970101);
    EXPECT_EQ(corDe(QStringLiteral("Estado não encontrada")), CorAviso());
    EXPECT_EQ(corDe(QStringLiteral("Cidade não encontrada")), CorAviso());
    EXPECT_TRUE(caminhos().contains(QStringLiteral("POST /ravex/pontos-referencia")));
    // Two dashes mean that neither the state nor the city id was stored, so a lookup that found
    // nothing leaves the client's columns null.
    EXPECT_EQ(id(QStringLiteral("SELECT nvl(id_uf_ravex, '-') || nvl(id_cidade_ravex, '-') FROM tulva_fin.cliente WHERE codigo_cliente = 97901")),
              QStringLiteral("--"));
}

} // namespace
