// The TX2 assembler of the tests (tests/support/XmlTx2.h) on a short NF-e text written here: the
// groups its fields' IDs name, the branches of the choices its values pick, the parts that
// repeat, a field of a parent written inside a part, and the faults it names; the XML it gives
// validated by libxml2 against the published 4.00 layout.
#include "platform/XmlSchema.h"
#include "support/XmlTx2.h"

#include <QXmlStreamReader>

#include <gtest/gtest.h>

using namespace tulva;

namespace {

const QString kNFe400 = QStringLiteral("nfe-PL_009_V4/nfe_v4.00.xsd");

// A sale of two items (CST 00 and a Simples code would not mix: CST 10 and 40), two trailers,
// two instalments, a card payment with change: everything 4.00 requires, in the writers' order
// (which is not always the layout's: vTotTrib_M02 after the taxes, vICMS_N17 before the deferral).
QStringList Texto()
{
    return QString::fromUtf8(R"(INCLUIR
versao_A02=4.00
Id_A03=NFe41261278393592000146550010000001011000001011
cUF_B02=41
cNF_B03=00000101
natOp_B04=VENDA
mod_B06=55
serie_B07=1
nNF_B08=101
dhEmi_B09=2026-12-01T08:00:00-03:00
tpNF_B11=1
idDest_B11a=1
cMunFG_B12=4106902
tpImp_B21=1
tpEmis_B22=1
cDV_B23=1
tpAmb_B24=2
finNFe_B25=1
indFinal_B25a=0
indPres_B25b=9
procEmi_B26=0
verProc_B27=TULVA 1.0
CNPJ_C02=78393592000146
xNome_C03=FRIGORIFICO MODELO LTDA
xLgr_C06=RUA DAS INDUSTRIAS
nro_C07=100
xBairro_C09=CIC
cMun_C10=4106902
xMun_C11=CURITIBA
UF_C12=PR
CEP_C13=81000000
IE_C17=9012345678
CRT_C21=3
CNPJ_E02=
idEstrangeiro_E03a=AR-30112233
xNome_E04=PROVEEDOR SA
xLgr_E06=CALLE 1
nro_E07=10
xBairro_E09=CENTRO
cMun_E10=9999999
xMun_E11=EXTERIOR
UF_E12=EX
indIEDest_E16a=9
vBC_W03=100.00
vICMS_W04=12.00
vICMSDeson_W04a=6.00
vFCP_W04h=0.00
vBCST_W05=120.00
vST_W06=10.00
vFCPST_W06a=0.00
vFCPSTRet_W06b=0.00
vProd_W07=150.00
vFrete_W08=0.00
vSeg_W09=0.00
vDesc_W10=0.00
vII_W11=0.00
vIPI_W12=0.00
vIPIDevol_W12a=0.00
vPIS_W13=1.65
vCOFINS_W14=7.60
vOutro_W15=0.00
vNF_W16=160.00
modFrete_X02=0
placa_X19=ABC1D23
UF_X20=PR
placa_X23=BBB2C22
UF_X24=PR
placa_X23=CCC3D33
UF_X24=SC
xCampo_Z05=PEDIDO
xTexto_Z06=77
Impressora=EPSON01
INCLUIRCOBRANCA
nFat_Y03=101
vOrig_Y04=160.00
vDesc_Y05=0.00
vLiq_Y06=160.00
SALVARCOBRANCA
INCLUIRCOBRANCA
nDup_Y08=001
dVenc_Y09=2026-12-31
vDup_Y10=80.00
SALVARCOBRANCA
INCLUIRCOBRANCA
nDup_Y08=002
dVenc_Y09=2027-01-31
vDup_Y10=80.00
SALVARCOBRANCA
INCLUIRITEM
nItem_H02=1
cProd_I02=2002
cEAN_I03=SEM GTIN
xProd_I04=LINGUICA
NCM_I05=16010000
CFOP_I08=5401
uCom_I09=KG
qCom_I10=5.0000
vUnCom_I10a=20.00
vProd_I11=100.00
cEANTrib_I12=SEM GTIN
uTrib_I13=KG
qTrib_I14=5.0000
vUnTrib_I14a=20.00
indTot_I17b=1
orig_N11=0
CST_N12=10
modBC_N13=3
vBC_N15=100.00
pICMS_N16=12.0000
vICMS_N17=12.00
modBCST_N18=4
pMVAST_N19=40.0000
vBCST_N21=120.00
pICMSST_N22=18.0000
vICMSST_N23=10.00
CST_Q06=01
vBC_Q07=100.00
pPIS_Q08=1.6500
vPIS_Q09=1.65
CST_S06=01
vBC_S07=100.00
pCOFINS_S08=7.6000
vCOFINS_S11=7.60
vTotTrib_M02=20.00
SALVARITEM
INCLUIRITEM
nItem_H02=2
cProd_I02=2004
cEAN_I03=SEM GTIN
xProd_I04=FIGADO
NCM_I05=02062200
CFOP_I08=5101
uCom_I09=KG
qCom_I10=10.0000
vUnCom_I10a=5.00
vProd_I11=50.00
cEANTrib_I12=SEM GTIN
uTrib_I13=KG
qTrib_I14=10.0000
vUnTrib_I14a=5.00
indTot_I17b=1
orig_N11=0
CST_N12=40
vICMSDeson_N28a=6.00
motDesICMS_N28=9
CST_Q06=06
CST_S06=06
SALVARITEM
INCLUIRPARTE=YA
tPag_YA02=03
vPag_YA03=170.00
tpIntegra_YA04a=1
CNPJ_YA05=01027058000191
tBand_YA06=02
cAut_YA07=A1B2C3
vTroco_YA09=10.00
SALVARPARTE=YA
SALVAR)")
        .split(u'\n');
}

// The text of the elements at a path of the XML ("NFe/infNFe/det/imposto/ICMS/ICMS10/CST"),
// each occurrence; an attribute as "path/@name".
QStringList Valores(const QString& xml, const QString& caminho)
{
    QStringList partes = caminho.split(u'/');
    QString atributo;
    if (partes.last().startsWith(u'@')) atributo = partes.takeLast().mid(1);
    QStringList achados, pilha;
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            pilha.append(r.name().toString());
            if (pilha == partes && !atributo.isEmpty()) {
                achados.append(r.attributes().value(atributo).toString());
            } else if (pilha == partes) {
                achados.append(r.readElementText(QXmlStreamReader::IncludeChildElements));
                pilha.removeLast(); // the reader stands on the element's end
            }
        } else if (r.isEndElement()) {
            pilha.removeLast();
        }
    }
    return achados;
}

} // namespace

TEST(XmlTx2, ATextWhoseFieldsTheLayoutHoldsAssemblesIntoAValidNFe)
{
    const test::XmlTx2 r = test::MontaXmlTx2(Texto(), test::FamiliaNFe(), kNFe400);
    EXPECT_TRUE(r.faltas.isEmpty()) << r.faltas.join(u'\n').toStdString();
    EXPECT_EQ(r.ignoradas, QStringList{"Impressora=EPSON01"});
    EXPECT_EQ(platform::schemaErrors(r.xml, kNFe400).toStdString(), "") << r.xml.toStdString();

    // Attributes; the address inside emit's group; the foreign recipient's blank CNPJ left out.
    EXPECT_EQ(Valores(r.xml, "NFe/infNFe/@Id"), QStringList{"NFe41261278393592000146550010000001011000001011"});
    EXPECT_EQ(Valores(r.xml, "NFe/infNFe/emit/enderEmit/xLgr"), QStringList{"RUA DAS INDUSTRIAS"});
    EXPECT_TRUE(Valores(r.xml, "NFe/infNFe/dest/CNPJ").isEmpty());
    EXPECT_EQ(Valores(r.xml, "NFe/infNFe/dest/idEstrangeiro"), QStringList{"AR-30112233"});
    EXPECT_EQ(Valores(r.xml, "NFe/infNFe/det/@nItem"), (QStringList{"1", "2"}));
    // The branches the values pick: CST 10 and 40, PIS and COFINS by rate and not taxed.
    EXPECT_EQ(Valores(r.xml, "NFe/infNFe/det/imposto/ICMS/ICMS10/vICMSST"), QStringList{"10.00"});
    EXPECT_EQ(Valores(r.xml, "NFe/infNFe/det/imposto/ICMS/ICMS40/motDesICMS"), QStringList{"9"});
    EXPECT_EQ(Valores(r.xml, "NFe/infNFe/det/imposto/PIS/PISAliq/vPIS"), QStringList{"1.65"});
    EXPECT_EQ(Valores(r.xml, "NFe/infNFe/det/imposto/PIS/PISNT/CST"), QStringList{"06"});
    // The layout's order: the item's approximate taxes first of its taxes.
    EXPECT_LT(r.xml.indexOf(QLatin1String("<vTotTrib>20.00")), r.xml.indexOf(QLatin1String("<ICMS10>")));
    // Repeating groups: a trailer a run of its fields, an instalment a block; the invoice once.
    EXPECT_EQ(Valores(r.xml, "NFe/infNFe/transp/veicTransp/placa"), QStringList{"ABC1D23"});
    EXPECT_EQ(Valores(r.xml, "NFe/infNFe/transp/reboque/placa"), (QStringList{"BBB2C22", "CCC3D33"}));
    EXPECT_EQ(Valores(r.xml, "NFe/infNFe/transp/reboque/UF"), (QStringList{"PR", "SC"}));
    EXPECT_EQ(Valores(r.xml, "NFe/infNFe/cobr/fat/nFat"), QStringList{"101"});
    EXPECT_EQ(Valores(r.xml, "NFe/infNFe/cobr/dup/nDup"), (QStringList{"001", "002"}));
    // The payment part is detPag, its card inside; the change, written in the part, is pag's.
    EXPECT_EQ(Valores(r.xml, "NFe/infNFe/pag/detPag/card/tBand"), QStringList{"02"});
    EXPECT_EQ(Valores(r.xml, "NFe/infNFe/pag/vTroco"), QStringList{"10.00"});
    EXPECT_EQ(Valores(r.xml, "NFe/infNFe/infAdic/obsCont/@xCampo"), QStringList{"PEDIDO"});
    // The signature the emission server makes, as a placeholder of its form referring to the Id.
    EXPECT_TRUE(r.xml.contains(QLatin1String("URI=\"#NFe41261278393592000146550010000001011000001011\"")));
}

TEST(XmlTx2, WhatTheAssemblyCannotPlaceIsAFaultAndWhatTheLayoutRefusesTheValidatorsError)
{
    QStringList t = Texto();
    // A field of the intermediary's part inside the payment's; a field no group takes; a field
    // its group lacks; one given twice; a value no branch accepts (CST 60 with an ICMS00 field).
    t.insert(t.indexOf("vTroco_YA09=10.00"), "CNPJ_YB02=99888777000166");
    t.insert(t.indexOf("vBC_Q07=100.00"), "xMotivo_Q99=X");
    t.insert(t.indexOf("vBC_W03=100.00"), "xFant_E05=NOME");
    t.insert(t.indexOf("cNF_B03=00000101"), "cNF_B03=00000102");
    t.replace(t.indexOf("CST_N12=40"), "CST_N12=99");
    const test::XmlTx2 r = test::MontaXmlTx2(t, test::FamiliaNFe(), kNFe400);
    const QString faltas = r.faltas.join(u'\n');
    EXPECT_EQ(r.faltas.size(), 4) << faltas.toStdString();
    EXPECT_TRUE(faltas.contains(QLatin1String("\"CNPJ_YB02=99888777000166\": a field of YB (infNFe/infIntermed) inside YA")))
        << faltas.toStdString();
    EXPECT_TRUE(faltas.contains(QLatin1String("\"xMotivo_Q99=X\": no place in PIS"))) << faltas.toStdString();
    EXPECT_TRUE(faltas.contains(QLatin1String("\"xFant_E05=NOME\": no place in dest"))) << faltas.toStdString();
    EXPECT_TRUE(faltas.contains(QLatin1String("\"cNF_B03=00000101\": given twice in ide"))) << faltas.toStdString();
    // CST 99 fits no branch's enumeration: the branch that holds most of the item's fields
    // (ICMS40 its relief and motive) takes it, and the validator refuses the value.
    const QString erros = platform::schemaErrors(r.xml, kNFe400);
    EXPECT_TRUE(erros.contains(QLatin1String("'99'"))) << erros.toStdString();

    // The deviations a test keeps: the entries a deviation explains are left out, and named.
    QList<int> usados;
    const QStringList restantes = test::ErrosXmlTx2(
        t, test::FamiliaNFe(), kNFe400,
        {{QStringLiteral("a field of YB"), QStringLiteral("the intermediary in the payment")},
         {QStringLiteral("no such deviation"), QStringLiteral("never met")}},
        {}, &usados);
    EXPECT_EQ(usados, QList<int>{0});
    EXPECT_EQ(restantes.size(), 3 + erros.split(u'\n', Qt::SkipEmptyParts).size()) << restantes.join(u'\n').toStdString();

    // A text missing a required element: the validator names it.
    QStringList sem = Texto();
    sem.removeAll("vICMSDeson_W04a=6.00");
    const QString semDeson = platform::schemaErrors(test::MontaXmlTx2(sem, test::FamiliaNFe(), kNFe400).xml, kNFe400);
    EXPECT_TRUE(semDeson.contains(QLatin1String("Expected is ( {http://www.portalfiscal.inf.br/nfe}vICMSDeson )")))
        << semDeson.toStdString();
}

TEST(XmlTx2, TheWritersOwnNameForALayoutElementIsAnOption)
{
    QStringList t = Texto();
    t.replace(t.indexOf("vFCPSTRet_W06b=0.00"), "vFCPSRRet_W06B=0.00");
    EXPECT_FALSE(test::MontaXmlTx2(t, test::FamiliaNFe(), kNFe400).faltas.isEmpty());
    test::OpcoesXmlTx2 opcoes;
    opcoes.nomes.insert(QStringLiteral("vfcpsrret"), QStringLiteral("vFCPSTRet"));
    const test::XmlTx2 r = test::MontaXmlTx2(t, test::FamiliaNFe(), kNFe400, opcoes);
    EXPECT_TRUE(r.faltas.isEmpty()) << r.faltas.join(u'\n').toStdString();
    EXPECT_EQ(platform::schemaErrors(r.xml, kNFe400).toStdString(), "");
}
