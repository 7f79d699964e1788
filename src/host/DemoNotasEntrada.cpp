// The demo's entry-note road, through the host program and the entry-note console of libtulvafat.
#include "host/DemoNotasEntrada.h"

#include "frame/Digitos.h"
#include "host/DemoCobranca.h"
#include "platform/Connection.h"
#include "platform/Error.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

namespace tulva::host {

namespace {

constexpr const char* kFornecedor = "98011222000104"; // supplier 9801's CNPJ, as the service writes it
constexpr const char* kEmpresa = "12345678000195";    // the demo company's

// The access key of one of the supplier's NF-e of December 2026.
QString Chave(int numero)
{
    const QString semDigito = QStringLiteral("502612") + QString::fromLatin1(kFornecedor) + QStringLiteral("55001")
                              + QString::number(numero).rightJustified(9, u'0') + u'1' + QString::number(numero).rightJustified(8, u'0');
    return semDigito + QString::number(frame::DigitoModulo(semDigito, 11));
}

// An authorised NF-e of the supplier to the company, of one item of that value.
QString Documento(int numero, const QString& valor)
{
    const QString chave = Chave(numero);
    return QStringLiteral(
               R"(<?xml version="1.0" encoding="UTF-8"?>)"
               "\n"
               R"(<nfeProc xmlns="http://www.portalfiscal.inf.br/nfe" versao="4.00"><NFe><infNFe Id="NFe%1" versao="4.00"><ide><cUF>50</cUF>)"
               R"(<cNF>%2</cNF><natOp>Venda de mercadoria</natOp><mod>55</mod><serie>1</serie><nNF>%3</nNF>)"
               R"(<dhEmi>2026-12-01T08:00:00-04:00</dhEmi><tpNF>1</tpNF><idDest>1</idDest><cMunFG>5002704</cMunFG><tpImp>1</tpImp>)"
               R"(<tpEmis>1</tpEmis><cDV>%4</cDV><tpAmb>2</tpAmb><finNFe>1</finNFe><indFinal>0</indFinal><indPres>9</indPres>)"
               R"(<procEmi>0</procEmi><verProc>ERP 4.1</verProc></ide><emit><CNPJ>%5</CNPJ><xNome>Insumos Demonstracao Ltda</xNome>)"
               R"(<enderEmit><xLgr>Rua dos Insumos</xLgr><nro>98</nro><xBairro>Centro</xBairro><cMun>5002704</cMun><xMun>Campo Grande</xMun>)"
               R"(<UF>MS</UF><CEP>79002000</CEP></enderEmit><IE>283009801</IE><CRT>3</CRT></emit><dest><CNPJ>%6</CNPJ>)"
               R"(<xNome>Frigorifico Demonstracao Ltda</xNome><enderDest><xLgr>Rua das Industrias</xLgr><nro>500</nro>)"
               R"(<xBairro>Distrito Industrial</xBairro><cMun>5002704</cMun><xMun>Campo Grande</xMun><UF>MS</UF></enderDest>)"
               R"(<indIEDest>9</indIEDest></dest><det nItem="1"><prod><cProd>1</cProd><cEAN>SEM GTIN</cEAN><xProd>Embalagem a vacuo</xProd>)"
               R"(<NCM>39232990</NCM><CFOP>5102</CFOP><uCom>UN</uCom><qCom>1.0000</qCom><vUnCom>%7</vUnCom><vProd>%7</vProd>)"
               R"(<cEANTrib>SEM GTIN</cEANTrib><uTrib>UN</uTrib><qTrib>1.0000</qTrib><vUnTrib>%7</vUnTrib><indTot>1</indTot></prod>)"
               R"(<imposto><ICMS><ICMS40><orig>0</orig><CST>40</CST></ICMS40></ICMS><PIS><PISNT><CST>07</CST></PISNT></PIS>)"
               R"(<COFINS><COFINSNT><CST>07</CST></COFINSNT></COFINS></imposto></det><total><ICMSTot><vBC>0.00</vBC><vICMS>0.00</vICMS>)"
               R"(<vICMSDeson>0.00</vICMSDeson><vFCP>0.00</vFCP><vBCST>0.00</vBCST><vST>0.00</vST><vFCPST>0.00</vFCPST>)"
               R"(<vFCPSTRet>0.00</vFCPSTRet><vProd>%7</vProd><vFrete>0.00</vFrete><vSeg>0.00</vSeg><vDesc>0.00</vDesc><vII>0.00</vII>)"
               R"(<vIPI>0.00</vIPI><vIPIDevol>0.00</vIPIDevol><vPIS>0.00</vPIS><vCOFINS>0.00</vCOFINS><vOutro>0.00</vOutro><vNF>%7</vNF>)"
               R"(</ICMSTot></total><transp><modFrete>9</modFrete></transp><pag><detPag><tPag>15</tPag><vPag>%7</vPag></detPag></pag>)"
               R"(</infNFe><Signature xmlns="http://www.w3.org/2000/09/xmldsig#"><SignedInfo><CanonicalizationMethod )"
               R"(Algorithm="http://www.w3.org/TR/2001/REC-xml-c14n-20010315"/><SignatureMethod Algorithm="http://www.w3.org/2000/09/xmldsig#rsa-sha1"/>)"
               R"(<Reference URI="#NFe%1"><Transforms><Transform Algorithm="http://www.w3.org/2000/09/xmldsig#enveloped-signature"/>)"
               R"(<Transform Algorithm="http://www.w3.org/TR/2001/REC-xml-c14n-20010315"/></Transforms><DigestMethod )"
               R"(Algorithm="http://www.w3.org/2000/09/xmldsig#sha1"/><DigestValue>AAAAAAAAAAAAAAAAAAAAAAAAAAA=</DigestValue></Reference>)"
               R"(</SignedInfo><SignatureValue>AAAA</SignatureValue><KeyInfo><X509Data><X509Certificate>AAAA</X509Certificate></X509Data>)"
               R"(</KeyInfo></Signature></NFe><protNFe versao="4.00"><infProt><tpAmb>2</tpAmb><verAplic>MS_PL_NFe_4</verAplic><chNFe>%1</chNFe>)"
               R"(<dhRecbto>2026-12-01T08:00:05-04:00</dhRecbto><nProt>150260000009801</nProt><digVal>AAAAAAAAAAAAAAAAAAAAAAAAAAA=</digVal>)"
               R"(<cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe></nfeProc>)"
               "\n")
        .arg(chave, QString::number(numero).rightJustified(8, u'0'), QString::number(numero), chave.right(1),
             QString::fromLatin1(kFornecedor), QString::fromLatin1(kEmpresa), valor);
}

// What the console lists for company 1: its country, an entry category, the supplier, the three
// notes and their stored documents (made once; the entry dates set again on every run), and the
// run's base folder.
void CadastrosNotasEntrada(platform::Connection& banco, const QString& base)
{
    const char* const cadastros[] = {
        R"(INSERT INTO tulva_fis.pais (id_pais, codigo_pais, descricao) VALUES (1, 55, 'BRASIL') ON CONFLICT DO NOTHING)",
        R"(UPDATE tulva_fis.empresa SET id_pais = 1 WHERE codigo_empresa = 1 AND id_pais IS NULL)",
        R"(INSERT INTO tulva_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'REAL', 'R$') ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_mat.categoria_nota_entrada (numero, descricao, utiliza_permissao_usuario)
           VALUES (9801, 'COMPRA DE INSUMOS (DEMONSTRAÇÃO)', 0) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_mat.fornecedor (codigo_fornecedor, razao_social, tipo_pessoa, cgc, cidade, uf, ativo)
           VALUES (9801, 'Insumos Demonstração Ltda', 'J', '98011222000104', 'Campo Grande', 'MS', 1) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_fis.parametro_livros (codigo_empresa, caminho_base) VALUES (1, NULL) ON CONFLICT DO NOTHING)",
    };
    for (const char* sql : cadastros) banco.execute(QString::fromUtf8(sql));
    banco.execute(QStringLiteral("UPDATE tulva_fis.parametro_livros SET caminho_base = :b WHERE codigo_empresa = 1"),
                  {{QStringLiteral("b"), base}});
    const struct {
        int numero;
        int dias;
        const char* valor;
    } notas[] = {{9801, 2, "1280.00"}, {9802, 2, "345.60"}, {9803, 120, "99.90"}};
    for (const auto& n : notas) {
        const QString chave = Chave(n.numero);
        banco.execute(QStringLiteral(R"(
            INSERT INTO tulva_mat.nota_entrada
                   (sequencial_nota_entrada, codigo_empresa, origem, situacao, especie, serie, nota_entrada, codigo_fornecedor,
                    sequencial_categoria_entrada, numero_categoria_nota_entrada, codigo_indice, data_emissao, data_entrada,
                    total_produtos, frete, descontos, despesas_acessorias, valor_ipi, valor_total, importada, chave_acesso_nfe)
            VALUES (:n, 1, 'M', 'A', 'NFE', '1', :n, 9801, 9801, 9801, 1, timestamp '2026-12-01', current_date - :dias,
                    CAST(:valor AS numeric), 0, 0, 0, 0, CAST(:valor AS numeric), 1, :chave)
            ON CONFLICT (sequencial_nota_entrada) DO UPDATE SET data_entrada = EXCLUDED.data_entrada)"),
                      {{QStringLiteral("n"), n.numero}, {QStringLiteral("dias"), n.dias}, {QStringLiteral("valor"), QString::fromLatin1(n.valor)},
                       {QStringLiteral("chave"), chave}});
        banco.execute(QStringLiteral("INSERT INTO tulva_fis.mde_xmlnfe (id_mde_xmlnfe, chave, arquivo_xml) VALUES (:n, :chave, :xml) "
                                     "ON CONFLICT DO NOTHING"),
                      {{QStringLiteral("n"), n.numero}, {QStringLiteral("chave"), chave},
                       {QStringLiteral("xml"), Documento(n.numero, QString::fromLatin1(n.valor))}});
    }
}

} // namespace

void DemoNotasEntrada(const QString& pasta, QTextStream& out)
{
    auto banco = SessaoDemonstracao();
    CadastrosDemonstracao(*banco);
    const QString base = QFileInfo(QDir(pasta).filePath(QStringLiteral("xml_entrada"))).absoluteFilePath();
    QDir(base).removeRecursively();
    CadastrosNotasEntrada(*banco, base);

    const QString antiga = Chave(9803);
    const QString digitada = antiga.left(2) + u'-' + antiga.mid(2, 4) + u'-' + antiga.mid(6, 14) + u'.' + antiga.mid(20);
    const QString dia = QDate::currentDate().addDays(-2).toString(QStringLiteral("dd/MM/yyyy"));
    out << "Note 9803, entered 120 days ago, found by its key in tulvafat's \"Notas Entrada\" through the host; the two notes "
           "entered on "
        << dia << " exported from \"Exportar XML\":" << Qt::endl;
    RodaNoHost(QStringLiteral("tulvafat"), QStringLiteral("Ex_F_Nota_Entrada_Novo"),
               QStringLiteral("wait F_Nota_Entrada_Novo\n"
                              "type ComboCampo Chave de Acesso\n"
                              "type Word_Search %1\n"
                              "click btnLocaliza\n"
                              // Marked, not double-clicked: a double click opens the note in the detail window.
                              "mark grd_NotasEntrada Documento=9803\n"
                              "type pgPrincipal Importação XML\n"
                              "click b_Exporta_Xml\n"
                              "wait F_Nota_Entrada_ExportarXml\n"
                              "type F_Nota_Entrada_ExportarXml/DataInicialEd %2\n"
                              "type F_Nota_Entrada_ExportarXml/DataFinalEd %2\n"
                              "click F_Nota_Entrada_ExportarXml/b_SelecionarTodos\n"
                              "click F_Nota_Entrada_ExportarXml/B_Grava\n"
                              "answer Yes Deseja exportar o arquivo XML das Notas selecionadas?\n"
                              "answer Ok Arquivos exportados com sucesso\n"
                              "click F_Nota_Entrada_ExportarXml/B_Sair\n"
                              "gone F_Nota_Entrada_ExportarXml\n"
                              "click F_Nota_Entrada_Novo/B_Sair\n")
                   .arg(digitada, dia),
               out);
    const QString mes = QDir(base).filePath(QStringLiteral("12345678000195/") + QDate::currentDate().addDays(-2).toString(QStringLiteral("yyyy-MM")));
    const QFileInfoList arquivos = QDir(mes).entryInfoList(QDir::Files, QDir::Name);
    if (arquivos.size() != 2)
        throw platform::Error(QStringLiteral("A exportação gravou %1 arquivos em %2, e não 2").arg(arquivos.size()).arg(mes));
    for (const QFileInfo& a : arquivos) out << "  " << a.absoluteFilePath() << " (" << a.size() << " bytes)" << Qt::endl;
}

} // namespace tulva::host
