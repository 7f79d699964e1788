// The platform's catalogue: every result envelope and page listed, with their list types; what
// waits for later contract texts; the order of the elements; the ports declared without a
// factory, the freight-payment contract written and read against its schema.
#include "soap/Reader.h"
#include "soap/Writer.h"
#include "support/EsquemaSoap.h"
#include "tms_client/Catalogo.h"
#include "tms_client/Clientes.h"
#include "tms_client/contracts/Textos.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

using namespace tulva;
using namespace Qt::StringLiterals;

namespace {

// The lookups below take the namespace as its full URI and match it together with the type's name,
// so a type of the same name declared elsewhere is not found by them.
const QString kDoz = QStringLiteral("http://schemas.datacontract.org/2004/07/DOZ.WebService");

// The envelopes and pages of the platform's four services, as their tables list them.
const char* const kInstancias[] = {
    "RetornoOfArrayOfDadosAverbacao_S2VakUsz", "RetornoOfArrayOfEDINotfisYCIsJlsP", "RetornoOfArrayOfRateioFreteProdutoknUzgH84",
    "RetornoOfArrayOfSituacaoCTepIzbOyUQ", "RetornoOfCTe_S2VakUsz", "RetornoOfCTepIzbOyUQ", "RetornoOfCanhotoNotaFiscal6G1AQy_Sx",
    "RetornoOfDocumentosCTepIzbOyUQ", "RetornoOfFaturasCTepIzbOyUQ", "RetornoOfMDFeUBGeyIFJ", "RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU",
    "RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU", "RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU", "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU",
    "RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU", "RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU",
    "RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU", "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU", "RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU",
    "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU", "RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU", "RetornoOfPaginacaoOfint51p1vPsU",
    "RetornoOfProtocoloMDFeManualUBGeyIFJ", "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX", "RetornoOfStatusMDFeCgwIm_SdB", "RetornoOfboolean",
    "RetornoOfint", "RetornoOfstring",
    "PaginacaoOfCTeAverbacaopIzbOyUQ", "PaginacaoOfCTeComplementarpIzbOyUQ", "PaginacaoOfCTeFaturapIzbOyUQ", "PaginacaoOfCTepIzbOyUQ",
    "PaginacaoOfCanhoto6G1AQy_Sx", "PaginacaoOfCanhotoAvulso6G1AQy_Sx", "PaginacaoOfCarregamentoYCIsJlsP", "PaginacaoOfDadosNotaFiscalgj5B5PAD",
    "PaginacaoOfMDFeUBGeyIFJ", "PaginacaoOfNotaFiscal6G1AQy_Sx", "PaginacaoOfProtocolosVQbIXuKl", "PaginacaoOfTipoCargaEmbarcadorYCIsJlsP",
    "PaginacaoOfTitulopIzbOyUQ", "PaginacaoOfint",
    // Only the Cargas service's.
    "RetornoOfProtocolosVQbIXuKl", "RetornoOfArrayOfProtocolosVQbIXuKl", "RetornoOfArrayOfCargaSituacaoVQbIXuKl",
    "RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl", "RetornoOfArrayOfCargaIntegracaoVQbIXuKl", "RetornoOfArrayOfCargaVQbIXuKl",
    "RetornoOfCargaVQbIXuKl", "RetornoOfCargaCancelamentoVQbIXuKl", "RetornoOfCargapqvO6z3K", "RetornoOfArrayOfCargaCancelamentog6I2ue_Sm",
    "RetornoOfArrayOfstringuHEDJ7Dj", "RetornoOfArrayOfDocumentacaooGuvdyq5", "RetornoOfAgrupamentoCargaYCIsJlsP", "RetornoOfCarregamentoPreCargaYCIsJlsP",
    "RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU", "RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU",
    "RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU", "RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU",
    "RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU", "RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU",
    "RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU", "PaginacaoOfModeloVeicularYCIsJlsP", "PaginacaoOfTipoOperacaoYCIsJlsP",
    "PaginacaoOfProtocolosoGuvdyq5", "PaginacaoOfValePedagioVQbIXuKl", "PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H",
};

// Every instance the services carry is declared, each with the shape its name begins with, and
// there is no other; the catalogue checked each wire name against its argument when it read it.
TEST(CatalogoTms, EveryEnvelopeAndPageIsDeclaredWithItsShape)
{
    const soap::Catalogue& c = tms::Catalogo();
    // Filled from the table as the loop goes and compared at the end with what the catalogue
    // holds, so one table serves both directions: nothing listed is missing and nothing unlisted
    // is declared.
    QSet<QString> esperadas;
    for (const char* nome : kInstancias) {
        SCOPED_TRACE(nome);
        esperadas << QString::fromLatin1(nome);
        const soap::Type* t = c.type(kDoz, QString::fromLatin1(nome));
        // Fatal, because the next lines read through the pointer; the trace above names the
        // instance that stopped the test.
        ASSERT_NE(t, nullptr);
        // An empty shape would pass this line, since every string starts with the empty one. The
        // comparison of the two sets further down catches that case, as it gathers only types
        // whose shape is not empty.
        EXPECT_TRUE(QString::fromLatin1(nome).startsWith(t->shape)) << t->shape.toStdString();
        // The outer shape alone decides the count: RetornoOfPaginacaoOfint51p1vPsU is a RetornoOf
        // and has five elements, while PaginacaoOfint, the page it carries, has two.
        EXPECT_EQ(t->elements.size(), t->shape == u"RetornoOf" ? 5u : 2u);
    }
    // A set drops repeats, so this also shows that no name stands twice in the table: a name
    // pasted twice in place of another would give 67.
    EXPECT_EQ(esperadas.size(), 68);
    QSet<QString> declaradas;
    for (const soap::Type* t : c.types())
        if (!t->shape.isEmpty()) declaradas << t->name;
    // Compared by name alone, without the namespace; that each listed name lives in kDoz was
    // settled by the lookups in the loop above.
    EXPECT_EQ(declaradas, esperadas);

    // Objeto nillable where the argument can hold nothing.
    struct Caso {
        const char* instancia;
        soap::Occurs objeto;
    };
    // An int or a boolean always has a value, so their envelopes may leave the element out but not
    // send it nil; a string, a page and a list may be either absent or nil.
    for (const Caso& k : {Caso{"RetornoOfint", soap::Occurs::Optional}, Caso{"RetornoOfboolean", soap::Occurs::Optional},
                          Caso{"RetornoOfstring", soap::Occurs::OptionalNillable}, Caso{"RetornoOfPaginacaoOfint51p1vPsU", soap::Occurs::OptionalNillable},
                          Caso{"RetornoOfArrayOfstringuHEDJ7Dj", soap::Occurs::OptionalNillable}}) {
        SCOPED_TRACE(k.instancia);
        // Index 3 is the fourth of the envelope's five elements. The lookup needs no null check
        // here, because these five names are also in kInstancias and the first loop ends the test
        // at a name it cannot find.
        EXPECT_EQ(c.type(kDoz, QString::fromLatin1(k.instancia))->elements[3].occurs, k.objeto);
    }
    const soap::Type& paginaCTe = *c.type(kDoz, u"PaginacaoOfCTepIzbOyUQ");
    // The page itself is in kDoz, but the list it carries belongs to the namespace of its items.
    // The name of the item element is kept on the page's element, not on the list type.
    EXPECT_EQ(paginaCTe.elements[0].type->name, "ArrayOfCTe");
    EXPECT_EQ(paginaCTe.elements[0].type->ns, "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe");
    EXPECT_EQ(paginaCTe.elements[0].item, "CTe");
}

// The catalogue is complete: every type an element, a parameter, a result or an envelope names is
// declared. The contracts once left to later texts are among them.
TEST(CatalogoTms, EveryTypeNamedIsDeclared)
{
    const QStringList faltam = tms::Catalogo().undeclared();
    // Not fatal, so that the loop below still runs and says which of the known contracts are among
    // the missing; the message lists every missing type, one a line.
    EXPECT_TRUE(faltam.isEmpty()) << faltam.join(u'\n').toStdString();
    // Name and namespace are both given because the name alone is ambiguous: CTe and Protocolos
    // each appear here under two namespaces. The space and parenthesis after the name also keep
    // "CTe (" from matching a longer name such as CTeFatura.
    for (const char* declarado : {"MesoRegiao (http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService)",
                                  "CentroResultado (http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Financeiro)",
                                  "Motorista (http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga)",
                                  "ModeloVeicular (http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga)",
                                  "Protocolos (http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga)",
                                  "CargaSituacao (http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga)",
                                  "CargaCancelamento (http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga)",
                                  "Produto (http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pedido)",
                                  "ArrayOfProduto (http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pedido)",
                                  "FreteValor (http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frete)",
                                  "NotaFiscal (http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.NFe)",
                                  "Canhoto (http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.NFe)",
                                  "DadosNotaFiscal (http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.NFe)",
                                  "RetornoAlteracaoPedido (http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Pedido)",
                                  "Carregamento (http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga)",
                                  "EDINotfis (http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga)",
                                  "AgrupamentoCarga (http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga)",
                                  "RateioFreteProduto (http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pedido)",
                                  "Documentacao (http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Documentos)",
                                  "Protocolos (http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Documentos)",
                                  "CargaIntegracao (http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga)",
                                  "CTe (http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe)",
                                  "CTe (http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe)",
                                  "DadosAverbacao (http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe)",
                                  "Titulo (http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe)",
                                  "MDFe (http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.MDFe)",
                                  "ProtocoloMDFeManual (http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.MDFe)"}) {
        // With nothing undeclared there is nothing to match and each pass succeeds; otherwise the
        // failure prints the contract concerned. The match is on the beginning of the entry, so
        // text after the namespace would not hide it.
        EXPECT_FALSE(std::any_of(faltam.begin(), faltam.end(), [&](const QString& f) { return f.startsWith(QString::fromLatin1(declarado)); }))
            << declarado;
    }
}

// Element order on the wire is the code-point order of the names (upper case before lower case)
// in every contract of the platform but the booking contracts, which keep the platform's own.
TEST(CatalogoTms, ContractsKeepTheCodePointOrderOfTheirNames)
{
    const QString carga = QStringLiteral("http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga");
    // The exemption needs both the name and the namespace: a contract called Booking in another
    // namespace is still held to the code-point order.
    const QSet<QString> ordemPropria = {u"Booking"_s,          u"BookingStatus"_s,         u"BookingStatusMaritme"_s,
                                        u"BookingStatusAir"_s, u"BookingPortage"_s,        u"BookingPortageFreight"_s,
                                        u"BookingPortageRoutingInformation"_s,             u"BookingPortageCargoDetails"_s,
                                        u"BookingContainer"_s, u"BookingContainerDetails"_s};
    int isentos = 0;
    for (const soap::Type* t : tms::Catalogo().types()) {
        if (t->kind != soap::Kind::Contract) continue;
        if (t->ns == carga && ordemPropria.contains(t->name)) {
            ++isentos;
            // Theirs is the platform's order, and every element of theirs is required.
            for (const soap::Element& e : t->elements)
                EXPECT_TRUE(e.occurs == soap::Occurs::Required || e.occurs == soap::Occurs::RequiredNillable) << t->name.toStdString() << "." << e.name.toStdString();
            continue;
        }
        // Starting at 1 and looking back leaves contracts with no element or only one without a
        // pass, and avoids subtracting from an unsigned size of zero. The comparison is strict, so
        // a name declared twice in a contract fails too. Case matters: Motorista's Transportador
        // comes before its tipoMotorista, where an order blind to case would swap them.
        for (size_t i = 1; i < t->elements.size(); ++i)
            EXPECT_LT(QString::compare(t->elements[i - 1].name, t->elements[i].name, Qt::CaseSensitive), 0)
                << t->name.toStdString() << ": " << t->elements[i - 1].name.toStdString() << " before " << t->elements[i].name.toStdString();
    }
    // Without the count, a booking contract that was renamed or dropped would simply stop being
    // exempt, and the set above could keep names that match nothing.
    EXPECT_EQ(isentos, 10) << "the ten booking contracts are declared, and only they are exempt";
}

// The contracts of the platform's four services (those carried by a class of Cargas, NFe, CTe or
// MDFe) hold optional elements only, optional or optional nillable, but the ten booking
// contracts, whose elements are all required; the invoice-care and freight-payment contracts
// keep their own services' rules.
TEST(CatalogoTms, ThePlatformsContractsHoldOnlyOptionalElementsButTheBookings)
{
    const QString carga = QStringLiteral("http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga");
    // Matched against the notes of a type, which hold class names such as WSCargas.Motorista6. The
    // anchor and the escaped dot make the service's name match whole, so a class of a service
    // whose name only begins with one of these four does not count.
    const QRegularExpression servicos(u"^WS(Cargas|NFe|CTe|MDFe)\\."_s);
    int contratos = 0, bookings = 0;
    for (const soap::Type* t : tms::Catalogo().types()) {
        // One matching note is enough: a contract carried by classes of several services is
        // checked once, and one carried by none of the four is left out.
        if (t->kind != soap::Kind::Contract || t->notes.filter(servicos).isEmpty()) continue;
        ++contratos;
        // Chosen by the beginning of the name, where the order test lists the names in full. The
        // count of ten after the loop keeps the two in step: another contract beginning with
        // Booking in this namespace makes it eleven.
        const bool booking = t->ns == carga && t->name.startsWith(u"Booking"_s);
        bookings += booking;
        for (const soap::Element& e : t->elements) {
            // The branches go without braces because GoogleTest writes its macros to stand as
            // single statements under an if with an else; a second statement in either branch
            // would need braces.
            if (booking)
                EXPECT_TRUE(e.occurs == soap::Occurs::Required || e.occurs == soap::Occurs::RequiredNillable) << t->name.toStdString() << "." << e.name.toStdString();
            else
                EXPECT_TRUE(e.occurs == soap::Occurs::Optional || e.occurs == soap::Occurs::OptionalNillable) << t->name.toStdString() << "." << e.name.toStdString();
        }
    }
    EXPECT_EQ(bookings, 10);
    // A lower bound, since contracts of the other three services are counted as well. It also
    // keeps the test from passing on nothing: if the notes were lost, no contract would match and
    // the loop would check none.
    EXPECT_GE(contratos, 234) << "at least the Cargas service's contracts";
}

// Every list element of every contract and every list parameter or result names its item
// elements: the reader finds the items by that name, and a list without it could not be written.
TEST(CatalogoTms, EveryListElementNamesItsItems)
{
    int listas = 0;
    // Shared by contracts, requests and responses, so that all three are held to the same rule and
    // add to the same count. The name of the items is read from the element and their type from
    // the list type, as two elements can use one list type with different item names.
    const auto confere = [&](const QString& dono, const std::vector<soap::Element>& elementos) {
        for (const soap::Element& e : elementos) {
            if (e.type->kind != soap::Kind::List) continue;
            ++listas;
            EXPECT_FALSE(e.item.isEmpty()) << dono.toStdString() << "." << e.name.toStdString();
            EXPECT_NE(e.type->item, nullptr) << dono.toStdString() << "." << e.name.toStdString();
        }
    };
    for (const soap::Type* t : tms::Catalogo().types())
        if (t->kind == soap::Kind::Contract) confere(t->name, t->elements);
    // Parameters and results are reached through the operations, since the loop above takes only
    // the types of kind Contract. Both sides of an operation report under its name, and the
    // element's name tells them apart.
    for (const soap::PortType* p : tms::Catalogo().ports())
        for (const soap::Operation& op : p->operations) {
            confere(op.name, op.request->elements);
            confere(op.name, op.response->elements);
        }
    // Shows that the loops met at least one list; with none, every check in confere would have
    // been skipped and the test would pass without testing.
    EXPECT_GT(listas, 0);
}

// Takes three ports in turn, each with its own way of forming actions and results, and then the
// table of services, which must name the platform's four ports and neither of the other two.
TEST(CatalogoTms, PortsAreDeclaredAndOnlyThePlatformsHaveFactories)
{
    const soap::Catalogue& c = tms::Catalogo();
    const soap::PortType& cargas = *c.port(u"ICargas");
    EXPECT_EQ(cargas.identifier, "{84AE44A1-D31A-3469-0250-07F89224BC94}");
    EXPECT_EQ(cargas.ns, "http://tempuri.org/");
    // Here the port type's name stands between the namespace and the operation, unlike the actions
    // of the next port, which are compared after the operation's name has been filled in.
    EXPECT_EQ(cargas.actionPattern, "http://tempuri.org/ICargas/%operationName%");
    EXPECT_EQ(cargas.style, "document");
    EXPECT_EQ(cargas.encoding, "utf-8");

    const soap::PortType& nota = *c.port(u"RavovadUvazServicesSoap");
    EXPECT_EQ(nota.identifier, "{FD8528D2-28B5-6B58-DB7B-2B480F856475}");
    EXPECT_EQ(nota.ns, "http://tempuri.org/");
    // Fatal, because the loop below indexes exactly two operations. They are compared by position,
    // so the order in which they are declared counts as well.
    ASSERT_EQ(nota.operations.size(), 2u);
    struct Op {
        const char* nome;
        const char* parametros;
        const char* resultado;
    };
    const Op ops[] = {{"ObterDadosNFe", "userName:string Password:string chaveNFe:string", "ObterDadosNFeResult"},
                      {"ObterListagemNFe", "userName:string Password:string tipoNfe:int PeriodoMesAno:string", "ObterListagemNFeResult"}};
    for (size_t i = 0; i < 2; ++i) {
        const soap::Operation& o = nota.operations[i];
        EXPECT_EQ(o.name, ops[i].nome);
        // Folding the parameters into one text checks their number, names, types and order in a
        // single comparison. The order is the declared one, not that of the code points: userName
        // comes before Password, though an upper-case P sorts before a lower-case u.
        QStringList p;
        for (const soap::Element& e : o.request->elements) p << e.name + u':' + e.type->name;
        EXPECT_EQ(p.join(u' '), ops[i].parametros);
        EXPECT_EQ(o.action, QStringLiteral("http://tempuri.org/") + QString::fromLatin1(ops[i].nome)) << "no port type name between";
        EXPECT_EQ(o.resultElement, "") << "no result element names registered";
        // The result is looked up as a type of its own, named after the operation in the port's
        // namespace: ObterDadosNFe gives ObterDadosNFeResult, which must be of kind String.
        const soap::Type* texto = c.type(u"http://tempuri.org/", QString::fromLatin1(ops[i].resultado));
        ASSERT_NE(texto, nullptr);
        EXPECT_EQ(texto->kind, soap::Kind::String);
    }

    const soap::PortType& frete = *c.port(u"WSTransacional");
    // Compared with what the catalogue itself resolves for the short name, so the port and the
    // contracts declared under that name cannot drift apart.
    EXPECT_EQ(frete.ns, c.namespaceOf(u"PamCard"));
    EXPECT_EQ(frete.identifier, "");
    EXPECT_EQ(frete.encoding, "");
    // Fatal, as the checks that follow read operation 0.
    ASSERT_EQ(frete.operations.size(), 1u);
    EXPECT_EQ(frete.operations[0].action, "") << "no default SOAP action";
    EXPECT_EQ(frete.operations[0].resultElement, "return");
    // Two names are at work in the answer: the result element is "return", and each item inside it
    // is called "fields".
    EXPECT_EQ(frete.operations[0].response->elements[0].item, "fields");
    EXPECT_EQ(frete.operations[0].request->elements[0].name, "arg0");

    QStringList comFabrica;
    for (const tms::Servico* s : tms::kServicos) {
        comFabrica << QString::fromLatin1(s->tipoPorta);
        EXPECT_NE(c.port(QString::fromLatin1(s->tipoPorta)), nullptr);
    }
    // The lists are compared in order, so moving an entry of kServicos fails here just as adding
    // or removing one does. The lookup in the loop shows besides that each service's port type is
    // declared in the catalogue.
    EXPECT_EQ(comFabrica, QStringList({QStringLiteral("ICargas"), QStringLiteral("INFe"), QStringLiteral("ICTe"), QStringLiteral("IMDFe")}));
}

// The freight-payment request against the schema of its contract: each field its own element
// "fields" inside arg0, and the answer's fields items of "return".
TEST(CatalogoTms, TheFreightPaymentContractWritesEachFieldAsItsOwnElement)
{
    // Built from this one text, which must therefore declare all it uses. The same catalogue
    // serves the writer, the reader and the schemas, and the references taken from it below need
    // it alive to the end of the test.
    const soap::Catalogue c({{"PamCard", tms::contracts::kPamCard}});
    const test::EsquemasSoap esquemas(c);
    const soap::PortType& porta = *c.port(u"WSTransacional");
    const soap::Operation& execute = porta.operations[0];
    soap::Value a(*execute.request);
    // The new contract belongs to the arguments and is filled through the reference; the list and
    // its items below are made in place in the same way, so nothing has to be attached afterwards.
    soap::Value& pedido = a.newContract(u"arg0");
    pedido.setText(u"context", QStringLiteral("FreteConsulta"));
    soap::List& campos = pedido.newList(u"fields");
    // Each std::pair is deduced as two const char pointers, whatever the length of its literals.
    // That gives the braced list a single element type, which the loop needs.
    for (const auto& [k, v] : {std::pair{"viagem.id", "12"}, std::pair{"viagem.cartao", ""}}) {
        soap::Value& f = campos.appendNew();
        f.setText(u"key", QString::fromLatin1(k));
        f.setText(u"value", QString::fromLatin1(v));
    }
    const QByteArray texto = soap::WriteRequest(porta, execute, a, platform::SoapVersion::Soap11);
    EXPECT_EQ(esquemas.erros(texto).toStdString(), "");
    // Two fields, each with an opening and a closing tag, make four; a further element of that
    // name wrapped around them would make six. The single arg0 makes two. An opening tag that
    // carried attributes would not end right after the name and would not be counted.
    EXPECT_EQ(texto.count(":fields>"), 4) << texto.toStdString();
    EXPECT_EQ(texto.count(":arg0>"), 2);
    // Read back with the request's own type, so that the difference also covers the order of the
    // fields and which elements were set, beyond what the schema can tell.
    const std::unique_ptr<soap::Value> lido = soap::ReadMessage(*execute.request, texto, 1 << 20);
    EXPECT_EQ(test::DiferencaSoap(a, *lido).toStdString(), "");

    // The second field has a key and no value element; the schema must accept it, and the reader
    // must keep it apart from a field whose value was sent.
    const QByteArray resposta =
        "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><p:executeResponse xmlns:p=\"urn:WS_PamCard\">"
        "<p:return><p:fields><p:key>status</p:key><p:value>0</p:value></p:fields><p:fields><p:key>msg</p:key></p:fields></p:return>"
        "</p:executeResponse></s:Body></s:Envelope>";
    EXPECT_EQ(esquemas.erros(resposta).toStdString(), "");
    const std::unique_ptr<soap::Value> r = soap::ReadResponse(execute, resposta, 200, 1 << 20, QStringLiteral("frete"));
    const soap::List& campo = *r->list(u"return");
    // Fatal, since items 0 and 1 are read next.
    ASSERT_EQ(campo.size(), 2);
    EXPECT_EQ(campo.contract(0)->text(u"value"), "0");
    // Asks whether the element was present and not what its text is, because that is the
    // difference between this field and the first.
    EXPECT_FALSE(campo.contract(1)->stored(u"value"));
}

// Sets three of the operation's four parameters and leaves Password unset, so the schema must also
// accept the request in the form the writer gives it when a parameter has no value.
TEST(CatalogoTms, TheInvoiceCareRequestIsValidAgainstItsSchema)
{
    // This contract is read together with the Namespaces text, which the freight-payment catalogue
    // above does without.
    const soap::Catalogue c({{"Namespaces", tms::contracts::kNamespaces}, {"RavovadUvaz", tms::contracts::kRavovadUvaz}});
    const test::EsquemasSoap esquemas(c);
    const soap::PortType& porta = *c.port(u"RavovadUvazServicesSoap");
    soap::Value a(*porta.operation(u"ObterListagemNFe")->request);
    a.setText(u"userName", QStringLiteral("u"));
    a.setInt(u"tipoNfe", 1);
    a.setText(u"PeriodoMesAno", QStringLiteral("12/2024"));
    // The operation given here must be the one whose request type the arguments were made from, or
    // their elements would not be those the writer goes through.
    const QByteArray texto = soap::WriteRequest(porta, *porta.operation(u"ObterListagemNFe"), a, platform::SoapVersion::Soap11);
    EXPECT_EQ(esquemas.erros(texto).toStdString(), "");
}

} // namespace
