// The traceability service's port as registered: its identity, document style, "UTF-8", no
// SOAPAction, and the one operation with its three texts and a text answer.
#include "integrations/traceability/CatalogoSafeTrace.h"

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::integrations::traceability;

TEST(CatalogoSafeTrace, PortIsRegisteredWithItsOneOperation)
{
    const soap::PortType* porta = CatalogoSafeTrace().port(u"LeitorCarnesWS");
    ASSERT_NE(porta, nullptr);
    EXPECT_EQ(porta->identifier, "{A48CE8A4-A109-2C0F-7C19-6F8A7CD753CD}");
    EXPECT_EQ(porta->ns, kNamespaceSafeTrace);
    EXPECT_EQ(porta->style, "document");
    EXPECT_EQ(porta->encoding, "UTF-8");
    EXPECT_TRUE(porta->actionPattern.isEmpty());
    ASSERT_EQ(porta->operations.size(), 1u);

    const soap::Operation* xml = porta->operation(u"xml");
    ASSERT_NE(xml, nullptr);
    EXPECT_TRUE(xml->action.isEmpty());
    ASSERT_NE(xml->request, nullptr);
    QStringList parametros;
    for (const soap::Element& e : xml->request->elements) parametros << e.name + u':' + e.type->name;
    EXPECT_EQ(parametros, (QStringList{"xml:string", "codigoEmpresa:string", "senha:string"}));
    EXPECT_TRUE(xml->returnsResult);
    EXPECT_EQ(xml->resultElement, "return");
    ASSERT_NE(xml->response, nullptr);
    ASSERT_EQ(xml->response->elements.size(), 1u);
    EXPECT_EQ(xml->response->elements[0].type->kind, soap::Kind::String);
}
