// The trip-monitoring service's catalogue: the SOAP port's 27 operations with their actions and
// results, the HTTP GET and POST port types registered with text arguments, the contracts in the
// service's order with their occurrences and list types; what a trip request writes for members
// set, unset and without a value, checked against the schemas generated from the catalogue; and
// a trip of deliveries, notes and items destroyed with everything under it.
#include "integrations/trip_monitoring/Catalogo.h"

#include "platform/Error.h"
#include "soap/Reader.h"
#include "soap/Writer.h"
#include "support/EsquemaSoap.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::integrations::trip_monitoring;

namespace {

const soap::PortType& PortaSoap() { return *Catalogo().port(u"SiviraFullWebServiceSoap"); }

const test::EsquemasSoap& Esquemas()
{
    static const test::EsquemasSoap e(Catalogo(), QStringLiteral("SiviraFullWebServiceSoap"));
    return e;
}

const soap::Type& Contrato(const char* nome)
{
    const soap::Type* t = Catalogo().type(NamespaceServico(), QString::fromLatin1(nome));
    if (!t) throw std::runtime_error(std::string("no contract ") + nome);
    return *t;
}

QString Parametros(const soap::Operation& o)
{
    QStringList p;
    for (const soap::Element& e : o.request->elements) p << e.name + u':' + e.type->name;
    return p.join(u' ');
}

// A trip with the two required dates, as the builder always leaves it.
soap::Value& ViagemMinima(soap::Value& argumentos)
{
    argumentos.setText(u"Login", QStringLiteral("monitor"));
    argumentos.setText(u"Senha", QStringLiteral("SENHA"));
    soap::Value& v = argumentos.newContract(u"Viagem");
    const QDateTime quando(QDate(2026, 3, 20), QTime(7, 0), QTimeZone::utc());
    v.setDateTime(u"EstimativaInicio", quando);
    v.setDateTime(u"EstimativaFim", quando);
    return v;
}

// A delivery or a note appended with the two required dates the builder always gives them.
soap::Value& ComDatas(soap::Value& v)
{
    const QDateTime quando(QDate(2026, 3, 20), QTime(7, 0), QTimeZone::utc());
    v.setDateTime(u"EstimativaInicio", quando);
    v.setDateTime(u"EstimativaFim", quando);
    return v;
}

// An item appended with its required decimals, as the builder always gives them (0 for none).
soap::Value& ComValores(soap::Value& item)
{
    for (const char16_t* membro : {u"Quantidade", u"ValorUnitario", u"PesoUnitario", u"PesoTotalBruto", u"PesoTotalLiquido",
                                   u"PesoLiquidoUnitario", u"CubagemUnitaria"})
        item.setDecimal(membro, soap::Decimal::parse(u"0"));
    return item;
}

} // namespace

// The port's operations in the service's order, each sending the login and password first; the
// action is the namespace, "/" and the operation; the result element the operation and "Result",
// but GravarLog's, which answers nothing.
TEST(CatalogoMonitoramento, TheSoapPortHasItsOperationsInOrderWithTheirActions)
{
    const soap::PortType& p = PortaSoap();
    EXPECT_EQ(p.identifier, "{E24CA0A5-92F0-51BF-1AA6-0E95E3A55D99}");
    EXPECT_EQ(p.ns, NamespaceServico());
    EXPECT_EQ(p.ns, QString::fromLatin1(kNamespacePadrao)) << "the deployed setting is the service's address";
    EXPECT_EQ(p.style, "document");
    EXPECT_EQ(p.encoding, "utf-8");
    struct Op {
        const char* nome;
        const char* resultado; // the result element's type, "" for none
    };
    const Op ops[] = {{"sgrImportarProgramacao", "sgrAdicionarProgramacaoResult"}, {"sgrAdicionarProgramacao", "sgrAdicionarProgramacaoResult"},
                      {"sgrCancelaProgramacao", "sgrCancelaProgramacaoResult"},     {"sgrEditarProgramacao", "sgrEditarProgramacaoResult"},
                      {"sgrRetornaReservasCliente", "sgrRetornaReservasClienteResult"}, {"Autenticar", "Retorno"},
                      {"ImportarViagem", "Retorno"},     {"ImportarVendedor", "Retorno"}, {"ImportarGerente", "Retorno"},
                      {"ImportarSupervisor", "Retorno"}, {"ImportarPromotor", "Retorno"}, {"ImportarMotorista", "Retorno"},
                      {"GravarLog", ""},                 {"ImportarCliente", "Retorno"},  {"ImportarTransportadora", "Retorno"},
                      {"ImportarProduto", "Retorno"},    {"RetornarViagemDevolucao", "ArrayOfRetornoDevolucao"},
                      {"CancelarViagem", "Retorno"},     {"ConsultaIndicadores", "ArrayOfIndicadores"},
                      {"ImportarRoteiroViagem", "Retorno"}, {"RetornarAnomalias", "ArrayOfAnomalia"},
                      {"RetornarNFsEntregues", "ArrayOfNotaEntregue"}, {"RetornarStatusVeiculo", "StatusVeiculo"},
                      {"ConsultarPlacaDisponivel", "StatusVeiculo"}, {"ImportarViagemFaturada", "Retorno"},
                      {"ImportarViagemPlanejada", "Retorno"}, {"CancelarViagemPlanejada", "Retorno"}};
    ASSERT_EQ(p.operations.size(), std::size(ops));
    for (size_t i = 0; i < std::size(ops); ++i) {
        const soap::Operation& o = p.operations[i];
        SCOPED_TRACE(ops[i].nome);
        EXPECT_EQ(o.name, ops[i].nome);
        EXPECT_EQ(o.action, NamespaceServico() + u'/' + o.name);
        ASSERT_GE(o.request->elements.size(), 2u);
        EXPECT_EQ(o.request->elements[0].name, "Login");
        EXPECT_EQ(o.request->elements[1].name, "Senha");
        if (*ops[i].resultado == 0) {
            EXPECT_FALSE(o.returnsResult);
            EXPECT_TRUE(o.response->elements.empty());
            continue;
        }
        ASSERT_EQ(o.response->elements.size(), 1u);
        EXPECT_EQ(o.response->elements[0].name, o.name + QStringLiteral("Result"));
        EXPECT_EQ(o.response->elements[0].type->name, ops[i].resultado);
    }
    // The two the sender calls, argument by argument.
    EXPECT_EQ(Parametros(*p.operation(u"ImportarViagem")), "Login:string Senha:string Viagem:Viagem");
    EXPECT_EQ(Parametros(*p.operation(u"CancelarViagem")),
              "Login:string Senha:string IdViagem:int Identificador:string Cnpj:string Anomalia:string");
    EXPECT_EQ(Parametros(*p.operation(u"RetornarNFsEntregues")),
              "Login:string Senha:string CNPJEmissor:string viagemFechadas:boolean periodoHoras:int");
    EXPECT_EQ(p.operation(u"RetornarAnomalias")->response->elements[0].item, "Anomalia");
}

// The HTTP GET and POST bindings: the same 11 operations, every argument a text, no action, no
// result names; nothing binds them.
TEST(CatalogoMonitoramento, TheHttpBindingsAreRegisteredWithTextArguments)
{
    const QStringList nomes = {QStringLiteral("sgrCancelaProgramacao"), QStringLiteral("sgrRetornaReservasCliente"), QStringLiteral("Autenticar"),
                               QStringLiteral("GravarLog"), QStringLiteral("RetornarViagemDevolucao"), QStringLiteral("CancelarViagem"),
                               QStringLiteral("RetornarAnomalias"), QStringLiteral("RetornarNFsEntregues"), QStringLiteral("RetornarStatusVeiculo"),
                               QStringLiteral("ConsultarPlacaDisponivel"), QStringLiteral("CancelarViagemPlanejada")};
    for (const auto& [porta, id] : {std::pair{u"SiviraFullWebServiceHttpGet", "{B967EE7D-5068-8102-A688-E873E4CF59D9}"},
                                    std::pair{u"SiviraFullWebServiceHttpPost", "{6C49A10C-1583-6431-6EDC-3E776CC236E0}"}}) {
        const soap::PortType* p = Catalogo().port(porta);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->identifier, id);
        EXPECT_EQ(p->ns, NamespaceServico());
        EXPECT_EQ(p->encoding, "utf-8");
        EXPECT_EQ(p->actionPattern, "");
        QStringList tem;
        for (const soap::Operation& o : p->operations) {
            tem << o.name;
            EXPECT_EQ(o.action, "");
            EXPECT_EQ(o.resultElement, "");
            // The SOAP port's own operation of that name, argument by argument, as texts.
            const soap::Operation& soap = *PortaSoap().operation(o.name);
            ASSERT_EQ(o.request->elements.size(), soap.request->elements.size()) << o.name.toStdString();
            for (size_t k = 0; k < o.request->elements.size(); ++k) {
                EXPECT_EQ(o.request->elements[k].name, soap.request->elements[k].name);
                EXPECT_EQ(o.request->elements[k].type->kind, soap::Kind::String) << o.name.toStdString();
            }
        }
        EXPECT_EQ(tem, nomes);
    }
    EXPECT_TRUE(Catalogo().undeclared().isEmpty()) << Catalogo().undeclared().join(u'\n').toStdString();
}

// The contracts the sender and the builder fill, member by member in the service's order, with
// the kinds and occurrences that decide what a request carries; every other contract's size,
// ends and notes (the "2" classes and their element aliases); the list types and their items.
TEST(CatalogoMonitoramento, ContractsKeepTheServicesOrderKindsAndOccurrences)
{
    using soap::Kind;
    using soap::Occurs;
    struct Membro {
        const char* contrato;
        int indice;
        const char* nome;
        Kind tipo;
        Occurs ocorrencia;
    };
    const Membro membros[] = {
        {"Viagem", 0, "Identificador", Kind::String, Occurs::Optional},
        {"Viagem", 1, "EstimativaInicio", Kind::DateTime, Occurs::Required},
        {"Viagem", 3, "IdCliente", Kind::Int, Occurs::RequiredNillable},
        {"Viagem", 21, "Peso", Kind::Decimal, Occurs::RequiredNillable},
        {"Viagem", 24, "ViagemPrioritaria", Kind::Int, Occurs::Required},
        {"Viagem", 25, "Entregas", Kind::List, Occurs::Optional},
        {"Viagem", 26, "NumeroOrdemCarregamento", Kind::String, Occurs::Optional},
        {"Viagem", 28, "PossuiOrdemEspecial", Kind::Boolean, Occurs::Required},
        {"Viagem", 31, "InicioPreFrio", Kind::DateTime, Occurs::RequiredNillable},
        {"Entrega", 0, "Sequencia", Kind::Short, Occurs::Required},
        {"Entrega", 14, "NotasFiscais", Kind::List, Occurs::Optional},
        {"Entrega", 16, "TempoEntrega", Kind::Int, Occurs::RequiredNillable},
        {"Entrega", 20, "FimRecebTarde", Kind::String, Occurs::Optional},
        {"NotaFiscal", 0, "Sequencia", Kind::Short, Occurs::Required},
        {"NotaFiscal", 2, "Serie", Kind::Int, Occurs::RequiredNillable},
        {"NotaFiscal", 31, "Itens", Kind::List, Occurs::Optional},
        {"NotaFiscal", 36, "NumeroPedido", Kind::Int, Occurs::RequiredNillable},
        {"Item", 0, "Sequencia", Kind::UnsignedByte, Occurs::Required},
        {"Item", 4, "Quantidade", Kind::Decimal, Occurs::Required},
        {"Item", 12, "ValidoAte", Kind::DateTime, Occurs::RequiredNillable},
        {"Item", 13, "FabricadoEm", Kind::DateTime, Occurs::RequiredNillable},
        {"Item", 14, "DiasValidade", Kind::Int, Occurs::Required},
        {"Retorno", 0, "Id", Kind::Int, Occurs::Required},
        {"Retorno", 2, "Identificador", Kind::String, Occurs::Optional},
        {"ReturnDataset", 0, "schema", Kind::AnyType, Occurs::Optional},
        {"sgrAdicionarProgramacaoResult", 2, "ReturnDataset", Kind::Contract, Occurs::Optional},
    };
    for (const Membro& m : membros) {
        SCOPED_TRACE(std::string(m.contrato) + "." + m.nome);
        const soap::Element& e = Contrato(m.contrato).elements.at(size_t(m.indice));
        EXPECT_EQ(e.name, m.nome);
        EXPECT_EQ(e.type->kind, m.tipo);
        EXPECT_EQ(e.occurs, m.ocorrencia);
    }
    struct Tamanho {
        const char* contrato;
        size_t membros;
        const char* primeiro;
        const char* ultimo;
        const char* notas;
    };
    const Tamanho tamanhos[] = {
        {"Viagem", 32, "Identificador", "InicioPreFrio", ""}, {"Entrega", 21, "Sequencia", "FimRecebTarde", ""},
        {"NotaFiscal", 37, "Sequencia", "NumeroPedido", ""}, {"Item", 15, "Sequencia", "DiasValidade", ""},
        {"Retorno", 3, "Id", "Identificador", "Retorno2 elemento:Retorno"}, {"Pessoa", 6, "Cargo", "Nome", ""},
        {"Motorista", 24, "Apelido", "TelefoneTrabalho", ""}, {"Cliente", 10, "Latitude", "Bairro", ""},
        {"Transportadora", 20, "Nome", "Cooperativa", ""}, {"Produto", 7, "Codigo", "Status", ""},
        {"ViagemPlanejada", 24, "Id", "Entregas", ""}, {"EntregaPlanejada", 14, "Id", "EstimativaFim", ""},
        {"RoteiroViagem", 4, "Identificador", "Observacoes", ""}, {"CoordenadaRoteiro", 3, "Latitude", "Orderm", ""},
        {"Anomalia", 21, "TipoRetorno", "ItensDevolvidos", ""}, {"ItemAnomalia", 12, "Codigo", "Area", ""},
        {"RetornoDevolucao", 10, "TipoRetorno", "ItensDevolvidos", ""}, {"ItemDevolucao", 8, "Codigo", "SerieNFDevolucao", ""},
        {"NotaEntregue", 10, "Identificador", "Operador", ""}, {"Indicadores", 8, "TripId", "Motivo", ""},
        {"StatusVeiculo", 3, "Placa", "CodigoStatus", "StatusVeiculo2 elemento:StatusVeiculo"},
        {"programacao", 9, "nrProgramacao", "destinatarios", ""}, {"DestinatarioProgramacao", 9, "nrCGCCPFLocalDescarga", "flTrocaNota", ""},
        {"sgrAdicionarProgramacaoResult", 3, "ReturnID", "ReturnDataset", ""}, {"sgrEditarProgramacaoResult", 3, "ReturnID", "ReturnDataset", ""},
        {"ReturnDataset", 1, "schema", "schema", "ReturnDataset ReturnDataset2"},
        {"sgrCancelaProgramacaoResult", 2, "Codigo", "Mensagem", "sgrCancelaProgramacaoResult2 elemento:sgrCancelaProgramacaoResult"},
        {"sgrRetornaReservasCliente", 1, "Table", "Table", ""}, {"Table1", 24, "CDMONIT", "PROGRAMADORINCLUSAO", ""},
        {"sgrRetornaReservasClienteResult", 1, "sgrRetornaReservasCliente", "sgrRetornaReservasCliente",
         "sgrRetornaReservasClienteResult2 elemento:sgrRetornaReservasClienteResult"},
    };
    int contratos = 0;
    for (const soap::Type* t : Catalogo().types())
        if (t->kind == soap::Kind::Contract) ++contratos;
    EXPECT_EQ(contratos, int(std::size(tamanhos)));
    for (const Tamanho& t : tamanhos) {
        SCOPED_TRACE(t.contrato);
        const soap::Type& c = Contrato(t.contrato);
        ASSERT_EQ(c.elements.size(), t.membros);
        EXPECT_EQ(c.elements.front().name, t.primeiro);
        EXPECT_EQ(c.elements.back().name, t.ultimo);
        EXPECT_EQ(c.notes.join(u' '), t.notas);
    }
    struct Lista {
        const char* tipo;
        const char* item;
    };
    const Lista listas[] = {{"ArrayOfEntrega", "Entrega"}, {"ArrayOfNotaFiscal", "NotaFiscal"}, {"ArrayOfItem", "Item"},
                            {"ArrayOfTable1", "Table1"}, {"ArrayOfDestinatarioProgramacao", "DestinatarioProgramacao"},
                            {"ArrayOfAnomalia", "Anomalia"}, {"ArrayOfItemAnomalia", "ItemAnomalia"},
                            {"ArrayOfCoordenadaRoteiro", "CoordenadaRoteiro"}, {"ArrayOfEntregaPlanejada", "EntregaPlanejada"},
                            {"ArrayOfNotaEntregue", "NotaEntregue"}, {"ArrayOfIndicadores", "Indicadores"},
                            {"ArrayOfItemDevolucao", "ItemDevolucao"}, {"ArrayOfRetornoDevolucao", "RetornoDevolucao"}};
    int declaradas = 0;
    for (const soap::Type* t : Catalogo().types())
        if (t->kind == soap::Kind::List) ++declaradas;
    EXPECT_EQ(declaradas, int(std::size(listas)));
    for (const Lista& l : listas) {
        const soap::Type& t = Contrato(l.tipo);
        ASSERT_EQ(t.kind, soap::Kind::List) << l.tipo;
        EXPECT_EQ(t.item->name, l.item) << l.tipo;
    }
    EXPECT_EQ(Contrato("ArrayOfAnomalia").notes, QStringList({QStringLiteral("ArrayOfAnomalia2")}));
    EXPECT_EQ(Contrato("Viagem").elements[25].item, "Entrega");
    EXPECT_EQ(Contrato("ViagemPlanejada").elements[23].item, "EntregaPlanejada");
}

// What a trip request carries: an optional text only once set (NumeroOrdemCarregamento absent,
// then empty), a nillable date without a value as nil (InicioCarregamento), the required numbers
// and flags with their defaults, an item's sequence of 255 as "255"; each request valid against
// the schemas generated from the catalogue, and a 256 refused by both the schema and the reader.
TEST(CatalogoMonitoramento, ATripRequestWritesWhatWasSetAndNilsWhatHasNoValue)
{
    const soap::Operation& op = *PortaSoap().operation(u"ImportarViagem");
    soap::Value a(*op.request);
    soap::Value& v = ViagemMinima(a);
    soap::Value& item = ComDatas(ComDatas(v.newList(u"Entregas").appendNew()).newList(u"NotasFiscais").appendNew()).newList(u"Itens").appendNew();
    ComValores(item);
    item.setUnsignedByte(u"Sequencia", 255);
    const QByteArray semOrdem = soap::WriteRequest(PortaSoap(), op, a, platform::SoapVersion::Soap11);
    EXPECT_EQ(Esquemas().erros(semOrdem).toStdString(), "");
    EXPECT_FALSE(semOrdem.contains("NumeroOrdemCarregamento")) << semOrdem.toStdString();
    EXPECT_TRUE(semOrdem.contains(":InicioCarregamento i:nil=\"true\"/>")) << semOrdem.toStdString();
    EXPECT_TRUE(semOrdem.contains(":Peso i:nil=\"true\"/>"));
    EXPECT_TRUE(semOrdem.contains(":Sequencia>255</"));
    EXPECT_TRUE(semOrdem.contains(":QtdCaixas>0</"));
    EXPECT_TRUE(semOrdem.contains(":PossuiOrdemEspecial>false</"));
    EXPECT_TRUE(semOrdem.contains(":EstimativaInicio>2026-03-20T07:00:00Z</"));
    EXPECT_FALSE(semOrdem.contains(":Motorista")) << "a text never set is not sent";

    v.setText(u"NumeroOrdemCarregamento", QString());
    const QByteArray vazia = soap::WriteRequest(PortaSoap(), op, a, platform::SoapVersion::Soap11);
    EXPECT_EQ(Esquemas().erros(vazia).toStdString(), "");
    EXPECT_TRUE(vazia.contains(":NumeroOrdemCarregamento/>")) << vazia.toStdString();

    // Read back as the service reads it, then one past a byte.
    const std::unique_ptr<soap::Value> lido = soap::ReadMessage(*op.request, vazia, 1 << 20);
    EXPECT_EQ(test::DiferencaSoap(a, *lido).toStdString(), "");
    QByteArray grande = vazia;
    grande.replace(":Sequencia>255</", ":Sequencia>256</");
    EXPECT_NE(Esquemas().erros(grande).toStdString(), "");
    EXPECT_THROW(soap::ReadMessage(*op.request, grande, 1 << 20), platform::Error);

    // A trip whose required dates were never set is refused before anything is sent.
    soap::Value sem(*op.request);
    sem.newContract(u"Viagem");
    EXPECT_THROW(soap::WriteRequest(PortaSoap(), op, sem, platform::SoapVersion::Soap11), platform::Error);
}

// The service's small integers read back within their types' ranges: a delivery's sequence is
// 16 bits, signed; an item's one byte, 0 to 255; a value past either is refused, never cut.
TEST(CatalogoMonitoramento, SmallIntegersAreReadWithinTheirRanges)
{
    const soap::Operation& op = *PortaSoap().operation(u"ImportarViagem");
    soap::Value a(*op.request);
    soap::Value& entrega = ComDatas(ViagemMinima(a).newList(u"Entregas").appendNew());
    entrega.setShort(u"Sequencia", 1234);
    ComValores(ComDatas(entrega.newList(u"NotasFiscais").appendNew()).newList(u"Itens").appendNew()).setUnsignedByte(u"Sequencia", 123);
    const QByteArray texto = soap::WriteRequest(PortaSoap(), op, a, platform::SoapVersion::Soap11);
    ASSERT_TRUE(texto.contains(":Sequencia>1234</") && texto.contains(":Sequencia>123</")) << texto.toStdString();
    struct Caso {
        const char* curto;  // the delivery's Sequencia
        const char* byte;   // the item's Sequencia
        int lidoCurto;      // what is read, or -99999 for a refusal
        int lidoByte;
    };
    const Caso casos[] = {
        {"32767", "255", 32767, 255}, {"-32768", "0", -32768, 0}, {" 7 ", "-0", 7, 0},
        {"32768", "1", -99999, 1},    {"1", "256", 1, -99999},    {"1", "-1", 1, -99999}, {"1.5", "1", -99999, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.curto) + " / " + c.byte);
        QByteArray t = texto;
        t.replace(":Sequencia>1234</", QByteArray(":Sequencia>") + c.curto + "</");
        t.replace(":Sequencia>123</", QByteArray(":Sequencia>") + c.byte + "</");
        if (c.lidoCurto == -99999 || c.lidoByte == -99999) {
            EXPECT_THROW(soap::ReadMessage(*op.request, t, 1 << 20), platform::Error);
            continue;
        }
        const std::unique_ptr<soap::Value> lido = soap::ReadMessage(*op.request, t, 1 << 20);
        const soap::Value& e = *lido->contract(u"Viagem")->list(u"Entregas")->contract(0);
        EXPECT_EQ(e.toShort(u"Sequencia"), c.lidoCurto);
        EXPECT_EQ(e.list(u"NotasFiscais")->contract(0)->list(u"Itens")->contract(0)->toUnsignedByte(u"Sequencia"), c.lidoByte);
    }
}

// A trip of two deliveries of three notes each, each note with items, destroyed with its
// arguments: every delivery, note and item goes once (the sanitizer build's leak check and its
// double-free check watch this test).
TEST(CatalogoMonitoramento, DestroyingATripDestroysItsDeliveriesNotesAndItemsOnce)
{
    const soap::Operation& op = *PortaSoap().operation(u"ImportarViagem");
    auto a = std::make_unique<soap::Value>(*op.request);
    soap::Value& v = ViagemMinima(*a);
    soap::List& entregas = v.newList(u"Entregas");
    for (int e = 0; e < 2; ++e) {
        soap::Value& entrega = ComDatas(entregas.appendNew());
        entrega.setShort(u"Sequencia", qint16(e + 1));
        soap::List& notas = entrega.newList(u"NotasFiscais");
        for (int n = 0; n < 3; ++n) {
            soap::Value& nota = ComDatas(notas.appendNew());
            nota.setText(u"Numero", QString::number(e * 10 + n));
            soap::List& itens = nota.newList(u"Itens");
            for (int i = 0; i < 2; ++i) ComValores(itens.appendNew()).setDecimal(u"Quantidade", soap::Decimal::parse(u"1.5"));
        }
        // A list replaced frees the one it replaces, and its notes with it.
        if (e == 1) ComDatas(entrega.newList(u"NotasFiscais").appendNew()).setText(u"Numero", QStringLiteral("substituta"));
    }
    ASSERT_EQ(v.list(u"Entregas")->size(), 2);
    EXPECT_EQ(v.list(u"Entregas")->contract(0)->list(u"NotasFiscais")->size(), 3);
    EXPECT_EQ(v.list(u"Entregas")->contract(0)->list(u"NotasFiscais")->contract(2)->list(u"Itens")->size(), 2);
    EXPECT_EQ(v.list(u"Entregas")->contract(1)->list(u"NotasFiscais")->size(), 1);
    EXPECT_EQ(Esquemas().erros(soap::WriteRequest(PortaSoap(), op, *a, platform::SoapVersion::Soap11)).toStdString(), "");
    a.reset();
    SUCCEED();
}

// The factory binds the SOAP port by the address given, or by the namespace address; in
// description mode the default is the namespace address with "?WSDL".
TEST(CatalogoMonitoramento, TheFactoryBindsByTheAddressGiven)
{
    auto http = std::make_shared<soap::HttpPort>();
    const soap::Port porta = GetSiviraFullWebServiceSoap(false, QStringLiteral("http://127.0.0.1:1/sivirafull/Service.asmx"), http);
    EXPECT_EQ(&porta.type(), &PortaSoap());
    EXPECT_EQ(http->url, "http://127.0.0.1:1/sivirafull/Service.asmx");
    EXPECT_EQ(porta.http().version, platform::SoapVersion::Soap11);
    EXPECT_EQ(GetSiviraFullWebServiceSoap(false).http().url, NamespaceServico());
    // Description mode reads the WSDL first: nothing listens there, and the caller's object stays.
    auto outro = std::make_shared<soap::HttpPort>();
    outro->url = QStringLiteral("antes");
    outro->timeoutMs = 2000;
    EXPECT_THROW(GetSiviraFullWebServiceSoap(true, QStringLiteral("http://127.0.0.1:1/sivirafull/Service.asmx?WSDL"), outro), platform::Error);
    EXPECT_EQ(outro->url, "antes");
}
