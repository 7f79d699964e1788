// The platform's four port types as declared: their operations counted, every request written with
// its parameters at their defaults and checked against the schemas, the SOAP actions and result
// elements, the registrations that depart from the rule, and the wire forms the ports keep (zero
// and false written, empty wrappers, nil contracts, value names, parameter order).
#include "soap/Writer.h"
#include "tms_client/Catalogo.h"
#include "tms_client/TmsTeste.h"

#include <gtest/gtest.h>

using namespace tulva;

namespace {

// Three kinds of check run here over the ports of tms::Catalogo(): the declarations are read
// directly, every operation's request is written and validated, and a few written requests are
// searched for the exact text of particular values. A test takes a port, then an operation, builds
// a soap::Value on that operation's request type and hands it to Escreve for the SOAP 1.1 text.
// The schemas come from the same catalogue the writer uses, so validation compares the two with
// each other, while the literal tables in the tests pin the declarations themselves.
const QString kPorta = QStringLiteral("http://tempuri.org/");
// Both the ArrayOfint types and the items inside such a list belong to this namespace; the element
// that holds the list stays in the port namespace.
const QString kArrays = QStringLiteral("http://schemas.microsoft.com/2003/10/Serialization/Arrays");
const QString kMensagem = QStringLiteral("http://schemas.microsoft.com/Message");
// A prefix to be joined directly with a contract's own part, such as "DOZ.WebService", so the
// trailing slash must stay.
const QString kDc = QStringLiteral("http://schemas.datacontract.org/2004/07/");

const test::EsquemasSoap& Esquemas()
{
    // Built on the first call and then shared, so the schemas are prepared once and not again for
    // each of the 188 requests of the first test.
    static const test::EsquemasSoap esquemas(tms::Catalogo());
    return esquemas;
}

// Every parameter at its default: nothing set but the decimals and the dateTime no port lets be
// nil, which a request cannot leave without a value.
soap::Value ComPadroes(const soap::Operation& op)
{
    // Nillable decimals stay unset: faixaInicial is left alone for AtualizarFaixaTemperatura but
    // gets 0 for CriarFaixaTemperatura. The dateTime is a fixed UTC moment, so the text depends
    // neither on the clock nor on the machine's time zone.
    soap::Value a(*op.request);
    for (const soap::Element& e : op.request->elements)
        if (e.type->kind == soap::Kind::Decimal && !soap::isNillable(e.occurs)) a.setDecimal(e.name, soap::Decimal::parse(u"0"));
        else if (e.type->kind == soap::Kind::DateTime && !soap::isNillable(e.occurs))
            a.setDateTime(e.name, QDateTime(QDate(2026, 12, 18), QTime(10, 30), QTimeZone::utc()));
    return a;
}

// The operation must exist in this very port, because the lookup is dereferenced at once, and the
// value must have been built on that operation's request type.
QByteArray Escreve(const soap::PortType& porta, const QString& operacao, const soap::Value& a)
{
    return soap::WriteRequest(porta, *porta.operation(operacao), a, platform::SoapVersion::Soap11);
}

TEST(PortasTms, EachPortHasItsOperationsAndEveryRequestAtItsDefaultsIsValid)
{
    // The count with the first and last names catches an operation added, dropped or moved to or
    // from either end. Together the rows give 101 + 34 + 42 + 11 = 188 operations.
    const struct {
        const char* porta;
        size_t operacoes;
        const char* primeira;
        const char* ultima;
    } portas[] = {
        {"ICargas", 101, "GerarEncaixeRetira", "AtualizarPrevisaoEntrega"},
        {"INFe", 34, "BuscarNotasFiscaisVinculadas", "VincularNotaFiscal"},
        {"ICTe", 42, "BuscarAverbacaoCTes", "EnviarCTe"},
        {"IMDFe", 11, "BuscarMDFes", "AtualizarSituacaoMDFeAquaviario"},
    };
    for (const auto& p : portas) {
        SCOPED_TRACE(p.porta);
        const soap::PortType* porta = tms::Catalogo().port(QString::fromLatin1(p.porta));
        // ASSERT leaves the whole test, not just this round of the loop, so the lines below can
        // dereference the port.
        ASSERT_NE(porta, nullptr);
        EXPECT_EQ(porta->ns, kPorta);
        EXPECT_EQ(porta->style, "document");
        EXPECT_EQ(porta->encoding, "utf-8");
        // This has to stop the test before front() and back(), which are undefined on an empty
        // container; no row expects zero operations.
        ASSERT_EQ(porta->operations.size(), p.operacoes);
        EXPECT_EQ(porta->operations.front().name, p.primeira);
        EXPECT_EQ(porta->operations.back().name, p.ultima);
        for (const soap::Operation& op : porta->operations) {
            SCOPED_TRACE(op.name.toStdString());
            // For AverbarCarga this is the port namespace followed by "ICargas/AverbarCarga", so
            // renaming a port or an operation changes the action too.
            EXPECT_EQ(op.action, kPorta + porta->name + u'/' + op.name);
            EXPECT_EQ(op.resultElement, op.name + QStringLiteral("Result"));
            // Exactly one result element is required, and the check must come before elements[0]
            // is read.
            ASSERT_EQ(op.response->elements.size(), 1u);
            EXPECT_TRUE(op.response->elements[0].type->name.startsWith(u"RetornoOf")) << "every answer is an envelope";
            EXPECT_EQ(op.response->elements[0].type->ns, kDc + QStringLiteral("DOZ.WebService"));
            const QByteArray texto = Escreve(*porta, op.name, ComPadroes(op));
            EXPECT_EQ(Esquemas().erros(texto).toStdString(), "");
            // Every parameter is written, in order, in the port namespace.
            QStringList esperados{u'{' + kPorta + u'}' + op.name};
            // ElementosDe indents by one space for each level, so the operation's wrapper has none
            // and each parameter has one.
            for (const soap::Element& e : op.request->elements) esperados << QStringLiteral(" {") + kPorta + u'}' + e.name;
            // Only the wrapper and its direct children are kept: a line whose second character is
            // a space lies deeper, as "  {...}int" does inside a list. The size test guards the
            // index for very short lines.
            QStringList escritos;
            for (const QString& l : test::ElementosDe(texto))
                if (l.size() < 2 || l[1] != u' ') escritos << l;
            // Comparing the joined lists shows a missing, extra, misplaced or wrongly qualified
            // parameter in one failure message.
            EXPECT_EQ(escritos.join(u'\n').toStdString(), esperados.join(u'\n').toStdString());
        }
    }
}

// The registrations that the ports' tables give beyond the rule (texts, contracts and lists
// nillable; int, decimal, enumerations and uploads never; dateTime and boolean only when marked),
// and the rule's own cases beside them.
TEST(PortasTms, RegistrationsFollowTheRuleAndItsTabledExceptions)
{
    // Some rows are deliberate near twins. The parameter protocolo is an int in one operation and
    // a Protocolos contract in two others, from different namespaces, and Carregamento likewise
    // names two contracts, so the type's name alone would not tell them apart.
    const struct {
        const char* porta;
        const char* operacao;
        const char* parametro;
        bool nillable;
        const char* tipo;     // wire name of the parameter's type
        const char* conteudo; // namespace of its content; "" for the XML Schema's types
    } casos[] = {
        {"ICargas", "BuscarCargasPorTransportadorV2", "naoRetornarCargasComplementares", true, "boolean", ""},
        {"ICargas", "InformarSeparacaoMercadoria", "separacaoMercadoriaConfirmada", false, "boolean", ""},
        {"ICargas", "InformarSeparacaoMercadoria", "protocolo", false, "int", ""},
        {"ICargas", "AtualizarFaixaTemperatura", "faixaInicial", true, "decimal", ""},
        {"ICargas", "AtualizarFaixaTemperatura", "faixaFinal", true, "decimal", ""},
        {"ICargas", "CriarFaixaTemperatura", "faixaInicial", false, "decimal", ""},
        {"ICargas", "CriarFaixaTemperatura", "faixaFinal", false, "decimal", ""},
        {"ICargas", "AverbarCarga", "novoValorMercadoria", false, "decimal", ""},
        {"ICargas", "AverbarCarga", "forma", false, "FormaAverbacaoCTE", "Dominio.Enumeradores"},
        {"ICargas", "AverbarCarga", "numeroOrgemServico", true, "string", ""},
        {"ICargas", "EncerrarCarga", "ObservacaoEncerramento", true, "string", ""},
        {"ICargas", "AdicionarAgrupamentoDeCargas", "Agrupador", true, "Agrupador", "Dominio.ObjetosDeValor.WebService.Carga.Agrupamento"},
        {"ICargas", "AgruparCargas", "ProtocoloCargas", true, "ArrayOfint", "Arrays"},
        {"ICargas", "ConfirmarIntegracaoCargasAgrupadas", "ListaProtocoloCarga", true, "ArrayOfint", "Arrays"},
        {"ICargas", "BuscarDocumentacao", "protocolo", true, "Protocolos", "Dominio.ObjetosDeValor.Embarcador.Documentos"},
        {"ICargas", "BuscarSituacaoCarga", "protocolo", true, "Protocolos", "Dominio.ObjetosDeValor.WebService.Carga"},
        {"ICargas", "GerarEncaixeRetira", "carregamentoIntegracao", true, "Carregamento",
         "Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira"},
        {"ICargas", "GerarCarregamento", "carregamento", true, "Carregamento", "Dominio.ObjetosDeValor.Embarcador.Carga"},
        {"INFe", "EnviarImagemCanhoto", "dataEntregaNotaCliente", true, "dateTime", ""},
        {"INFe", "EnviarArquivoXMLNFe", "arquivo", false, "StreamBody", "Mensagem"},
        {"INFe", "EnviarStreamImagemCanhoto", "imagem", false, "StreamBody", "Mensagem"},
        {"INFe", "IntegrarNotasFiscais", "TokensXMLNotasFiscais", true, "ArrayOfTokenNF", "Dominio.ObjetosDeValor.Embarcador.NFe"},
        {"INFe", "IntegrarNotasFiscaisComAverbacaoeValePedagio", "ValePedagio", true, "ValePedagio", "Dominio.ObjetosDeValor.MDFe"},
        {"INFe", "EnvioNFeColeta", "taraContainer", false, "decimal", ""},
        {"ICTe", "BuscarCTesPorCarga", "tipoDocumentoRetorno", false, "TipoDocumentoRetorno",
         "Dominio.ObjetosDeValor.Embarcador.Enumeradores"},
        {"ICTe", "EnviarArquivoXMLCTe", "arquivo", false, "StreamBody", "Mensagem"},
        {"ICTe", "QuitarTituloCTe", "valorAcrescimo", false, "decimal", ""},
        {"IMDFe", "AtualizarSituacaoMDFeAquaviario", "dataEvento", false, "dateTime", ""},
        {"IMDFe", "AtualizarSituacaoMDFeAquaviario", "statusMDFe", false, "StatusMDFe", "Dominio.Enumeradores"},
        {"IMDFe", "EnviarArquivoXMLMDFe", "arquivo", false, "StreamBody", "Mensagem"},
    };
    // Expands the table's short names. The three special cases must be tested before the last
    // line, which would otherwise put "Arrays" or "Mensagem" under the data contract prefix.
    const auto uri = [](const char* ns) -> QString {
        const QString n = QString::fromLatin1(ns);
        if (n.isEmpty()) return soap::Catalogue::xmlSchemaNamespace();
        if (n == u"Arrays") return kArrays;
        if (n == u"Mensagem") return kMensagem;
        return kDc + n;
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.operacao) + "." + c.parametro);
        const soap::Operation* op = tms::Catalogo().port(QString::fromLatin1(c.porta))->operation(QString::fromLatin1(c.operacao));
        ASSERT_NE(op, nullptr);
        const int i = op->request->elementIndex(QString::fromLatin1(c.parametro));
        // A name that is not found must stop here: a negative index cast to size_t would become a
        // huge one.
        ASSERT_GE(i, 0);
        const soap::Element& e = op->request->elements[size_t(i)];
        EXPECT_EQ(soap::isNillable(e.occurs), c.nillable);
        // Nillable and optional are separate: naoRetornarCargasComplementares may be nil, yet its
        // element still has to appear in the request.
        EXPECT_FALSE(soap::isOptional(e.occurs)) << "a parameter is always written";
        EXPECT_EQ(e.type->name, c.tipo);
        EXPECT_EQ(e.type->ns, uri(c.conteudo));
    }
}

// The names the ports keep letter for letter, with their parameters in the tabled order.
TEST(PortasTms, NamesAndParameterOrderAreThePlatformsOwn)
{
    // Spellings such as Obejto, Sinitro and Orgem are part of the contract. An operation's name is
    // also its request element and the end of its SOAP action, so tidying one would change the
    // message sent.
    const struct {
        const char* operacao;
        const char* parametros;
    } casos[] = {
        {"AtualizarPLPeObejtoPostalCorreios", "postagensCorreios"},
        {"InformarSinitroAvariaCarga", "protocoloIntegracaoCarga codigoBooking numeroBooking codigoOrdemServico numeroOrgemServico chaveCTe"},
        {"BuscaTiposDeOperacao", "inicio limite"},
        {"AlterarQuantidadeContainerBooking", "novaQuantidade numeroBooking"},
        {"EncerrarCarga", "protocoloIntegracaoCarga ObservacaoEncerramento"},
        {"AverbarCarga",
         "protocoloIntegracaoCarga codigoBooking numeroBooking codigoOrdemServico numeroOrgemServico forma novoValorMercadoria"},
        {"AtualizarPedido", "dadosIntegracao protocoloCarga protocoloPedido"},
        {"BuscarCargasPendentesIntegracao", "inicio limite codigoIntegracaoTipoOperacao codigoIntegracaoFilial"},
    };
    const soap::PortType& cargas = *tms::Catalogo().port(u"ICargas");
    for (const auto& c : casos) {
        const soap::Operation* op = cargas.operation(QString::fromLatin1(c.operacao));
        ASSERT_NE(op, nullptr) << c.operacao;
        QStringList p;
        for (const soap::Element& e : op->request->elements) p << e.name;
        // The names are joined by single spaces as in the table, so a swap fails as surely as a
        // missing name.
        EXPECT_EQ(p.join(u' '), c.parametros) << c.operacao;
    }
}

// What a request writes of values at their defaults and as given: int and boolean always (0 and
// false), an empty text as an empty element, a contract left unset as nil, enumerations by value
// name, lists of int one "int" item each in the arrays namespace; the parameterless operations an
// empty wrapper.
TEST(PortasTms, RequestsWriteZeroFalseEmptyNilAndValueNames)
{
    const soap::Catalogue& c = tms::Catalogo();
    const soap::PortType& cargas = *c.port(u"ICargas");
    for (const char* semParametros : {"BuscarCargasPorTransportador", "BuscarCargasAgrupadasAguardandoIntegracao",
                                      "BuscarCargasCanceladasPorTransportador", "BuscarCargaPedidoDestinado"}) {
        const soap::Operation& op = *cargas.operation(QString::fromLatin1(semParametros));
        EXPECT_TRUE(op.request->elements.empty()) << semParametros;
        // A list of exactly one line proves that the wrapper has no child element.
        EXPECT_EQ(test::ElementosDe(Escreve(cargas, op.name, soap::Value(*op.request))), QStringList{u'{' + kPorta + u'}' + op.name});
    }

    // Nothing is set here, not even through ComPadroes, so the 0 and false found below come from
    // the writer itself.
    soap::Value separacao(*cargas.operation(u"InformarSeparacaoMercadoria")->request);
    const QByteArray s = Escreve(cargas, QStringLiteral("InformarSeparacaoMercadoria"), separacao);
    // The pattern starts at the colon, so the writer may choose any prefix, and runs to the
    // closing tag, so 0 must be the whole content.
    EXPECT_TRUE(s.contains(":protocolo>0</")) << s.toStdString();
    EXPECT_TRUE(s.contains(":percentualSeparacao>0</"));
    EXPECT_TRUE(s.contains(":separacaoMercadoriaConfirmada>false</"));

    soap::Value encerra(*cargas.operation(u"EncerrarCarga")->request);
    // QString() is null as well as empty, so this also shows that a text set to a null string
    // counts as given.
    encerra.setText(u"ObservacaoEncerramento", QString());
    const QByteArray e = Escreve(cargas, QStringLiteral("EncerrarCarga"), encerra);
    // Both spellings of an empty element mean the same in XML, so either is accepted.
    EXPECT_TRUE(e.contains(":ObservacaoEncerramento></") || e.contains(":ObservacaoEncerramento/>")) << e.toStdString();
    EXPECT_FALSE(e.contains("ObservacaoEncerramento xsi:nil")) << "an empty text is no nil";

    const QByteArray situacao = Escreve(cargas, QStringLiteral("BuscarSituacaoCarga"), soap::Value(*cargas.operation(u"BuscarSituacaoCarga")->request));
    EXPECT_TRUE(situacao.contains(":protocolo xsi:nil=\"true\"/>") || situacao.contains("nil=\"true\"")) << situacao.toStdString();

    // ComPadroes is needed because novoValorMercadoria is a decimal that cannot be nil; forma is
    // left unset and falls to its first value.
    soap::Value averba = ComPadroes(*cargas.operation(u"AverbarCarga"));
    EXPECT_TRUE(Escreve(cargas, QStringLiteral("AverbarCarga"), averba).contains(":forma>Definitiva</"))
        << "the enumeration's first value by name";
    // Ordinals count from zero: 0 is Definitiva, as just seen, and 1 is Provisoria.
    averba.setOrdinal(u"forma", 1);
    EXPECT_TRUE(Escreve(cargas, QStringLiteral("AverbarCarga"), averba).contains(":forma>Provisoria</"));

    soap::Value agrupa(*cargas.operation(u"AgruparCargas")->request);
    soap::List& lista = agrupa.newList(u"ProtocoloCargas");
    // The zero in the middle shows that an item equal to the default is still written and not
    // dropped.
    for (qint32 p : {7, 0, 9}) lista.appendInt(p);
    const QByteArray a = Escreve(cargas, QStringLiteral("AgruparCargas"), agrupa);
    EXPECT_EQ(Esquemas().erros(a).toStdString(), "");
    const QStringList elementos = test::ElementosDe(a);
    // mid(1) skips the wrapper; the list's element is one level deep and its three items two.
    EXPECT_EQ(elementos.mid(1), QStringList({QStringLiteral(" {") + kPorta + QStringLiteral("}ProtocoloCargas"), QStringLiteral("  {") + kArrays + QStringLiteral("}int"), QStringLiteral("  {") + kArrays + QStringLiteral("}int"),
                                             QStringLiteral("  {") + kArrays + QStringLiteral("}int")}));
    // ElementosDe gives names only, so the values are looked up in the text. The contains() calls
    // come first because indexOf gives -1 for an absent 7, which would pass the order test.
    EXPECT_TRUE(a.contains(">7</") && a.contains(">0</") && a.contains(">9</") && a.indexOf(">7<") < a.indexOf(">9<"));

    const soap::PortType& cte = *c.port(u"ICTe");
    soap::Value porCarga(*cte.operation(u"BuscarCTesPorCarga")->request);
    // Set by name here and by ordinal above; both ways reach the wire as the value's name.
    porCarga.setEnum(u"tipoDocumentoRetorno", u"Todos");
    EXPECT_TRUE(Escreve(cte, QStringLiteral("BuscarCTesPorCarga"), porCarga).contains(":tipoDocumentoRetorno>Todos</"));
}

} // namespace
