// The demo's entry-note road, through the host program and the entry-note console of libtulvafat.
#include "host/DemoNotasEntrada.h"

#include "frame/Digitos.h"
#include "host/DemoCobranca.h"
#include "host/DemoNFe.h"
#include "host/ServicoEmissaoLocal.h"
#include "platform/Connection.h"
#include "platform/Error.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

namespace tulva::host {

namespace {

// The same digits stand as literals in the supplier inserts of CadastrosFornecedor,
// CadastrosNotaFechada and CadastrosImportacao. The access keys are built from this constant, so a
// change here has to be made in those statements too, or the keys would name another issuer than
// the stored supplier.
constexpr const char* kFornecedor = "98011222000104"; // supplier 9801's CNPJ, as the service writes it
// Goes into the documents as their addressee. DemoNotasEntrada spells the same digits out again in
// the folder where it looks for the exported files, so the two change together.
constexpr const char* kEmpresa = "12345678000195";    // the demo company's

// The access key of one of the supplier's NF-e of December 2026.
QString Chave(int numero)
{
    // The 43 digits before the check digit, in the order the NF-e standard fixes: state 50, year
    // and month 2612, the CNPJ, model 55 with series 001, the number in nine places, emission type
    // 1, and the numeric code in eight. The number serves as its own code, so 9801 gives
    // 000009801, then 1, then 00009801. The padding keeps the length fixed, and DemoNotasEntrada
    // cuts the key by position.
    const QString semDigito = QStringLiteral("502612") + QString::fromLatin1(kFornecedor) + QStringLiteral("55001")
                              + QString::number(numero).rightJustified(9, u'0') + u'1' + QString::number(numero).rightJustified(8, u'0');
    // The check digit is worked out over the 43 digits and put last, which makes the 44 of a full
    // key. The same number gives the same key on every run, so the seeding, the roteiros and the
    // final queries can each call this again instead of passing the key around.
    return semDigito + QString::number(frame::DigitoModulo(semDigito, 11));
}

// An authorised NF-e of the supplier to the company, of one item of that value.
QString Documento(int numero, const QString& valor)
{
    // The key repeats facts that the XML states in its own fields, and the template below has to
    // agree with Chave: state 50, December 2026, model 55, series 1, emission type 1, the
    // eight-digit code and the check digit. Whoever changes one of them changes both places.
    const QString chave = Chave(numero);
    // One multi-argument arg() call fills every marker in a single pass, so a marker may stand
    // several times and inserted text isn't searched for markers again. The key (%1) goes into the
    // Id, the signature's reference and the protocol. The value (%7) serves as unit price, product
    // total, note total and payment, which agree because the quantity is 1.0000. It is written
    // with a decimal point, as in "1280.00", not with the comma the roteiros type.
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

// Company 1's country and currency, the entry category 9801 and supplier 9801 (made once).
void CadastrosFornecedor(platform::Connection& banco)
{
    // These rows stay between runs: an insert that meets an existing row leaves it as it is, and
    // the company's country is filled only where it is null. Editing a literal here therefore
    // doesn't change a database that was already prepared. The country comes before the update
    // that refers to it.
    const char* const cadastros[] = {
        R"(INSERT INTO tulva_fis.pais (id_pais, codigo_pais, descricao) VALUES (1, 55, 'BRASIL') ON CONFLICT DO NOTHING)",
        R"(UPDATE tulva_fis.empresa SET id_pais = 1 WHERE codigo_empresa = 1 AND id_pais IS NULL)",
        R"(INSERT INTO tulva_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'REAL', 'R$') ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_mat.categoria_nota_entrada (numero, descricao, utiliza_permissao_usuario)
           VALUES (9801, 'COMPRA DE INSUMOS (DEMONSTRAÇÃO)', 0) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_mat.fornecedor (codigo_fornecedor, razao_social, tipo_pessoa, cgc, cidade, uf, ativo)
           VALUES (9801, 'Insumos Demonstração Ltda', 'J', '98011222000104', 'Campo Grande', 'MS', 1) ON CONFLICT DO NOTHING)",
    };
    // The texts hold accented letters in plain char literals, so they are converted as UTF-8; a
    // Latin-1 conversion would store "DEMONSTRAÇÃO" garbled.
    for (const char* sql : cadastros) banco.execute(QString::fromUtf8(sql));
}

// What the console lists for company 1: the supplier and its category, the three notes and their
// stored documents (made once; the entry dates set again on every run), and the run's base folder.
void CadastrosNotasEntrada(platform::Connection& banco, const QString& base)
{
    // First, because the notes below carry supplier 9801, category 9801 and currency 1.
    CadastrosFornecedor(banco);
    // Makes sure company 1 has a row for the update that follows, which would otherwise match
    // nothing and leave the export without its base folder.
    banco.execute(QStringLiteral("INSERT INTO tulva_fis.parametro_livros (codigo_empresa, caminho_base) VALUES (1, NULL) ON CONFLICT DO NOTHING"));
    // Set on every run, not only when the row is new, since the folder depends on the `pasta` the
    // caller gave this time.
    banco.execute(QStringLiteral("UPDATE tulva_fis.parametro_livros SET caminho_base = :b WHERE codigo_empresa = 1"),
                  {{QStringLiteral("b"), base}});
    // The days are counted back from today. Two notes share the day the export asks for, two days
    // ago; the third lies 120 days back, outside that range, so the roteiro has to reach it by its
    // key. The number serves as the note's sequence and as the id of its stored document as well.
    const struct {
        int numero;
        int dias;
        const char* valor;
    } notas[] = {{9801, 2, "1280.00"}, {9802, 2, "345.60"}, {9803, 120, "99.90"}};
    for (const auto& n : notas) {
        const QString chave = Chave(n.numero);
        // On a repeated run only the entry date is written again, which keeps the notes 2, 2 and
        // 120 days old however long ago they were first stored. Amounts and key stay as first
        // inserted, so a new value in the table above doesn't reach an existing row. The date is
        // counted from the database's current_date while DemoNotasEntrada counts from the
        // program's, so both have to be on the same day for the export to find the notes.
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
        // The document is stored under the same key as its note. An existing one is kept, so a
        // change to Documento shows here only after the old row has been removed.
        banco.execute(QStringLiteral("INSERT INTO tulva_fis.mde_xmlnfe (id_mde_xmlnfe, chave, arquivo_xml) VALUES (:n, :chave, :xml) "
                                     "ON CONFLICT DO NOTHING"),
                      {{QStringLiteral("n"), n.numero}, {QStringLiteral("chave"), chave},
                       {QStringLiteral("xml"), Documento(n.numero, QString::fromLatin1(n.valor))}});
    }
}

} // namespace

// Prepares the records, lets a roteiro drive the console through the host, and then judges the
// export by the files on disk instead of by what the window said. A wrong file count ends in an
// Error; otherwise each file's path and size go to out.
void DemoNotasEntrada(const QString& pasta, QTextStream& out)
{
    // The session stays open for the whole run, though it is used only for the seeding; the result
    // is read from the folder. The general demo records come before the entry-note ones, which
    // hang on company 1.
    auto banco = SessaoDemonstracao();
    CadastrosDemonstracao(*banco);
    // Made absolute before it is stored in the database, so that the path means the same folder
    // whatever the working directory of the code that reads it.
    const QString base = QFileInfo(QDir(pasta).filePath(QStringLiteral("xml_entrada"))).absoluteFilePath();
    // Empties the target so that the count at the end covers this run's files only; files left
    // from another day of the same month would otherwise be counted too. Everything under
    // `xml_entrada` in the given folder is lost. A folder that doesn't exist yet is no obstacle.
    QDir(base).removeRecursively();
    CadastrosNotasEntrada(*banco, base);

    // The note left out of the export's dates, so finding it shows that the search goes by the
    // key.
    const QString antiga = Chave(9803);
    // The key as a person might type it, with separators after the state, the month and the CNPJ:
    // 50-2612-, the fourteen digits of the CNPJ, a point, then 55001 and the rest. The console has
    // to match it to the stored key, which has digits only. The cuts at 2, 6 and 20 follow the
    // field widths in Chave.
    const QString digitada = antiga.left(2) + u'-' + antiga.mid(2, 4) + u'-' + antiga.mid(6, 14) + u'.' + antiga.mid(20);
    // The entry day of notes 9801 and 9802, in the day-month-year form the date fields take. It is
    // typed as both the first and the last date, so the range is that single day.
    const QString dia = QDate::currentDate().addDays(-2).toString(QStringLiteral("dd/MM/yyyy"));
    out << "Note 9803, entered 120 days ago, found by its key in tulvafat's \"Notas Entrada\" through the host; the two notes "
           "entered on "
        << dia << " exported from \"Exportar XML\":" << Qt::endl;
    // Runs from the search by key to the export window and back. Both windows have a B_Sair, so
    // those clicks name their window. The two answers give the dialogs' texts in the order they
    // come up: first the question, then the success message. The key and the day are filled in one
    // pass, and the day serves both date fields.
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
    // The export is expected under the company's CNPJ and the month of the entry date, not the
    // month of issue, which is December 2026 for all three notes. The two days are taken off
    // before the month is formatted, so a run on the first of March looks in February's folder.
    const QString mes = QDir(base).filePath(QStringLiteral("12345678000195/") + QDate::currentDate().addDays(-2).toString(QStringLiteral("yyyy-MM")));
    const QFileInfoList arquivos = QDir(mes).entryInfoList(QDir::Files, QDir::Name);
    // Just notes 9801 and 9802 fall on the chosen day. A folder that was never made lists as
    // empty, so an export that wrote nothing, or wrote elsewhere, is reported here as 0 files.
    if (arquivos.size() != 2)
        throw platform::Error(QStringLiteral("A exportação gravou %1 arquivos em %2, e não 2").arg(arquivos.size()).arg(mes));
    for (const QFileInfo& a : arquivos) out << "  " << a.absoluteFilePath() << " (" << a.size() << " bytes)" << Qt::endl;
}

namespace {

// The number is also written out as 9811 in the clean-up statements of CadastrosNotaFechada and in
// the roteiro of DemoNotaEntrada, while the key and the final query use this constant; all of them
// change together. The material and the stock room happen to have the code 9811 too, and those
// literals are separate from the note's number.
constexpr int kNotaFechada = 9811; // the note entered, posted and closed

// What the closing road's note needs beside the supplier (made once): its entity and state, the stock
// category 9802 (its notes' items go into stock as they close), the NF-e model (electronic: its
// notes carry a key), the unit, stock
// room 9811 of company 1 with material 9811 kept in it, CFOP 1101 of entry with its PIS/COFINS
// credit, and the ICMS situation "000". The last run's NF-e 9811 of the supplier is taken away,
// so that every run enters it anew.
void CadastrosNotaFechada(platform::Connection& banco)
{
    // Runs before the list because one of its statements links supplier 9801 to an entity and
    // needs the supplier's row to be there.
    CadastrosFornecedor(banco);
    // The order matters: each record comes before those that name its code, as with the model
    // before its category, the unit and room before the material, and the CFOP before its credits.
    // Where a row may already hold data, COALESCE or an IS NULL test fills only what is empty. At
    // the end, the rows that hang on the old note go before the note itself, because their
    // statements find its sequence number through the note's row; with the note deleted first they
    // would match nothing and leave their rows behind.
    const char* const cadastros[] = {
        // The supplier's entity, active, as the detail window looks it up.
        R"(INSERT INTO tulva_ven.entidade (id_entidade, codigo_entidade, nome, ativa, cpf_cnpj, tipo_entidade, simples_nacional)
           VALUES (9801, 9801, 'Insumos Demonstração Ltda', 1, '98011222000104', 'J', 0) ON CONFLICT DO NOTHING)",
        R"(UPDATE tulva_mat.fornecedor SET id_entidade = 9801 WHERE codigo_fornecedor = 9801 AND id_entidade IS NULL)",
        // Its state with the SEFAZ code the key's check reads.
        R"(INSERT INTO tulva_mat.estado (uf, nome, codigo_regiao_uf, codigo_orgao_sefaz) VALUES ('MS', 'Mato Grosso do Sul', 4, 50)
           ON CONFLICT (uf) DO UPDATE SET codigo_orgao_sefaz = COALESCE(estado.codigo_orgao_sefaz, EXCLUDED.codigo_orgao_sefaz))",
        R"(INSERT INTO tulva_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao, especie_padrao, serie_padrao, eletronico)
           VALUES (9855, '55', 'Nota Fiscal Eletrônica', 'NFE', '1', 1) ON CONFLICT (id_modelo_documento_efd) DO UPDATE SET eletronico = 1)",
        R"(INSERT INTO tulva_mat.categoria_nota_entrada (numero, descricao, id_modelo_documento_efd, utiliza_permissao_usuario, frete,
                  devolucao, imprime_nota_devolucao, estoque, utiliza_quantidade_caixa, controle_patrimonial, objeto_custo_item_nota_entrada,
                  informar_equipamento_item, importacao, ativa, atualiza_estoque_entrada)
           VALUES (9802, 'COMPRA PARA ESTOQUE (DEMONSTRAÇÃO)', 9855, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 'S') ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('KG', 'QUILOGRAMA') ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_mat.almoxarifado (codigo_almoxarifado, descricao, codigo_empresa)
           VALUES (9811, 'ALMOXARIFADO DE EMBALAGENS (DEMONSTRAÇÃO)', 1) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_mat.material (codigo_material, nome, unidade_estoque, codigo_unidade_medida, codigo_almoxarifado,
                  utiliza_lote_validade, tipo_material, situacao, aplicacao_direta, codigo_grupo, codigo_familia, destaca_ipi_base_calculo_icms)
           VALUES (9811, 'Embalagem a vácuo', 'KG', 'KG', 9811, 0, 'E', 'D', 0, 1, 1, 0) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator, unidade_default)
           SELECT 9811, 'KG', 1, 1 WHERE NOT EXISTS (SELECT 1 FROM tulva_mat.conversao_unidade WHERE codigo_material = 9811))",
        R"(INSERT INTO tulva_mat.estoque (codigo_almoxarifado, codigo_material, quantidade, ativo)
           SELECT 9811, 9811, 0, '1' WHERE NOT EXISTS (SELECT 1 FROM tulva_mat.estoque WHERE codigo_material = 9811))",
        R"(INSERT INTO tulva_mat.natureza_operacao (codigo_natureza_operacao, descricao) VALUES (1101.0, 'COMPRA PARA INDUSTRIALIZAÇÃO')
           ON CONFLICT DO NOTHING)",
        R"(UPDATE tulva_mat.natureza_operacao SET tipo_natureza = COALESCE(tipo_natureza, 'DE'), operacao = COALESCE(operacao, 'E')
            WHERE codigo_natureza_operacao = 1101.0)",
        // The CFOP's PIS/COFINS credit: of inputs, tied to taxed revenue.
        R"(INSERT INTO tulva_fis.tipo_credito_pis_cofins (codigo_credito, descricao)
           VALUES ('101', 'Crédito vinculado exclusivamente a receita tributada no mercado interno') ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_fis.tipo_credito_cfop (codigo_tipo_credito, codigo_natureza_operacao)
           SELECT '101', 1101.0 WHERE NOT EXISTS (SELECT 1 FROM tulva_fis.tipo_credito_cfop WHERE codigo_natureza_operacao = 1101.0))",
        R"(INSERT INTO tulva_fis.base_credito_pis_cofins (codigo_credito, descricao)
           VALUES ('02', 'Aquisição de bens utilizados como insumo') ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_fis.base_credito_cfop (codigo_base_credito, codigo_natureza_operacao)
           SELECT '02', 1101.0 WHERE NOT EXISTS (SELECT 1 FROM tulva_fis.base_credito_cfop WHERE codigo_natureza_operacao = 1101.0))",
        R"(INSERT INTO tulva_fis.situacao_tributaria (codigo, descricao, codigo_tipo_tributacao)
           VALUES ('000', 'Tributada integralmente', 1) ON CONFLICT DO NOTHING)",
        // The last run's note taken away (first back open: its stock goes with its closed situation).
        R"(UPDATE tulva_mat.nota_entrada SET situacao = 'A' WHERE codigo_empresa = 1 AND codigo_fornecedor = 9801 AND nota_entrada = 9811)",
        R"(DELETE FROM tulva_mat.nota_entrada_divergencia WHERE sequencial_nota_entrada IN
             (SELECT sequencial_nota_entrada FROM tulva_mat.nota_entrada WHERE codigo_empresa = 1 AND codigo_fornecedor = 9801 AND nota_entrada = 9811))",
        R"(DELETE FROM tulva_mat.tributacao_entrada WHERE sequencial_nota_entrada IN
             (SELECT sequencial_nota_entrada FROM tulva_mat.nota_entrada WHERE codigo_empresa = 1 AND codigo_fornecedor = 9801 AND nota_entrada = 9811))",
        R"(DELETE FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada IN
             (SELECT sequencial_nota_entrada FROM tulva_mat.nota_entrada WHERE codigo_empresa = 1 AND codigo_fornecedor = 9801 AND nota_entrada = 9811))",
        R"(DELETE FROM tulva_mat.nota_entrada WHERE codigo_empresa = 1 AND codigo_fornecedor = 9801 AND nota_entrada = 9811)",
    };
    // Run one by one in list order. None of these statements has a parameter, unlike those of
    // CadastrosImportacao, so this plain loop is enough.
    for (const char* sql : cadastros) banco.execute(QString::fromUtf8(sql));
}

} // namespace

// Enters a note by hand through the windows and then reads it back from the database: the header,
// its items, one stock movement for each item, and the taxes. A note that isn't closed, or whose
// stock doesn't match its items, ends in an Error.
void DemoNotaEntrada(QTextStream& out)
{
    // The same session prepares the records and later reads the results. The preparation also
    // removes the note of the last run, which the check for a single row further down relies on.
    auto banco = SessaoDemonstracao();
    CadastrosDemonstracao(*banco);
    CadastrosNotaFechada(*banco);

    // The header typed from the console's "Novo" (company 1, the supplier by its CNPJ, category
    // 9802, number, series, species, model, dates, key); two items of material 9811 typed in the
    // item window that "Adiciona" opens, each posted by its "&Grava"; then the products' total
    // typed and "&Fechar Nota".
    QString itens;
    // Each text is a quantity and a unit value parted by one space, with the decimal comma the
    // fields take. The two lines make 10 x 12,50 = 125,00 and 4 x 30,00 = 120,00, together the
    // 245,00 typed as the products' total before closing. A change to an item needs a new total in
    // the roteiro below.
    for (const char* item : {"10 12,50", "4 30,00"}) {
        const QStringList v = QString::fromLatin1(item).split(u' ');
        // One pass through the item window for each item: it is opened, filled, posted and seen to
        // be gone before the next round starts. The last line ends with a line break, so the
        // rounds can be joined and set into the larger roteiro as whole lines. Both markers are
        // filled here, and none is left for the outer text.
        itens += QStringLiteral("click F_Nota_Entrada_Detalhe_Novo/b_add_item\n"
                                "wait F_Nota_Entrada_Detalhe_Item_Novo\n"
                                "type F_Nota_Entrada_Detalhe_Item_Novo/DBEdit1 9811\n"
                                "type F_Nota_Entrada_Detalhe_Item_Novo/DBEdit13 %1\n"
                                "type F_Nota_Entrada_Detalhe_Item_Novo/DBEdit3 %2\n"
                                "type F_Nota_Entrada_Detalhe_Item_Novo/DBEdit18 1101\n"
                                "type F_Nota_Entrada_Detalhe_Item_Novo/DBEdit20 000\n"
                                "click F_Nota_Entrada_Detalhe_Item_Novo/B_Grava\n"
                                "gone F_Nota_Entrada_Detalhe_Item_Novo\n")
                     .arg(v[0], v[1]);
    }
    out << "NF-e 9811 of supplier 9801 entered in tulvafat's \"Notas Entrada\" through the host, given two items of material 9811 "
           "and closed with \"&Fechar Nota\":"
        << Qt::endl;
    // The markers are filled by number, not by place: %1, the block of item steps, comes after the
    // header fields that use %2 to %4. The item steps have to follow the change to the "Itens"
    // tab, and the total is typed only once both items are in, just before the button that closes
    // the note. Today's date serves as both issue and entry date.
    RodaNoHost(QStringLiteral("tulvafat"), QStringLiteral("Ex_F_Nota_Entrada_Novo"),
               QStringLiteral("wait F_Nota_Entrada_Novo\n"
                              "click B_Novo\n"
                              "wait F_Nota_Entrada_Detalhe_Novo\n"
                              "type F_Nota_Entrada_Detalhe_Novo/DBEdit5 1\n"
                              "type F_Nota_Entrada_Detalhe_Novo/DBEdtCNPJPessoa %2\n"
                              "type F_Nota_Entrada_Detalhe_Novo/DBEdit28 9802\n"
                              "type F_Nota_Entrada_Detalhe_Novo/DBEdit4 9811\n"
                              "type F_Nota_Entrada_Detalhe_Novo/DBEdit3 1\n"
                              "type F_Nota_Entrada_Detalhe_Novo/DBEdit2 NFE\n"
                              "type F_Nota_Entrada_Detalhe_Novo/DBEdtModeloDocumento 55\n"
                              "type F_Nota_Entrada_Detalhe_Novo/dbDataEmissao %3\n"
                              "type F_Nota_Entrada_Detalhe_Novo/DBDateEdit1 %3\n"
                              "type F_Nota_Entrada_Detalhe_Novo/DBEdit_ChaveAcessoNFe %4\n"
                              // The items tab's "Adiciona" stores the note before its first item.
                              "type F_Nota_Entrada_Detalhe_Novo/PageControl1 Itens\n"
                              "%1"
                              "type F_Nota_Entrada_Detalhe_Novo/DBEdit7 245,00\n"
                              "click F_Nota_Entrada_Detalhe_Novo/b_conferir_nota\n"
                              "click F_Nota_Entrada_Detalhe_Novo/B_Sair\n"
                              "gone F_Nota_Entrada_Detalhe_Novo\n"
                              "click F_Nota_Entrada_Novo/B_Sair\n")
                   .arg(itens, QString::fromLatin1(kFornecedor), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")),
                        Chave(kNotaFechada)),
               out);

    // Looks the note up by company, supplier and number, since its sequence number is given when
    // the console stores it and isn't known beforehand.
    const platform::Result nota = banco->exec(QStringLiteral(
        "SELECT situacao, total_produtos, valor_total, sequencial_nota_entrada FROM tulva_mat.nota_entrada "
        "WHERE codigo_empresa = 1 AND codigo_fornecedor = 9801 AND nota_entrada = :n"),
                                              {{QStringLiteral("n"), kNotaFechada}});
    // The situation is read only when there is exactly one row, thanks to the short-circuit. The
    // message shows "-" if no note was stored, which tells a note that was never entered from one
    // that was entered but stayed open.
    if (nota.rowCount() != 1 || nota.value(0, 0).toString() != u"F")
        throw platform::Error(QStringLiteral("A nota %1 não foi fechada (situação %2)")
                                  .arg(kNotaFechada)
                                  .arg(nota.rowCount() ? nota.value(0, 0).toString() : QStringLiteral("-")));
    // Despite the name this is the note's sequence number, not its 44-digit access key; the three
    // queries below select by it.
    const QVariant chave = nota.value(0, 3);
    out << "  note " << kNotaFechada << " (stored as " << chave.toString() << "): situation F, products " << Valor(nota.value(0, 1))
        << ", total " << Valor(nota.value(0, 2)) << Qt::endl;
    // Sorted by the items' own sequence, the same order the stock query uses, so the two printed
    // lists can be read side by side.
    const platform::Result itensGravados = banco->exec(QStringLiteral(
        "SELECT sequencial_item_entrada, codigo_material, quantidade, valor_unitario_item, valor_total, codigo_natureza_operacao, "
        "codigo_situacao_tributaria FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = :n ORDER BY sequencial_item_entrada"),
                                                       {{QStringLiteral("n"), chave}});
    // With the items typed above, the lines should show 10 kg at 12.50 = 125.00 and 4 kg at 30.00
    // = 120.00.
    for (int i = 0; i < itensGravados.rowCount(); ++i)
        out << "  item " << itensGravados.value(i, 0).toString() << ": material " << itensGravados.value(i, 1).toString() << ", "
            << itensGravados.value(i, 2).toDouble() << " kg at " << Valor(itensGravados.value(i, 3)) << " = "
            << Valor(itensGravados.value(i, 4)) << ", CFOP " << itensGravados.value(i, 5).toString() << ", ICMS "
            << itensGravados.value(i, 6).toString() << Qt::endl;
    // The movements that closing the note wrote into the stock ledger, each tied to its item. They
    // are what shows that the close reached the stock and didn't merely change the situation.
    const platform::Result estoque = banco->exec(QStringLiteral(
        "SELECT sequencial_material, codigo_material, codigo_almoxarifado, operacao, quantidade, sequencial_item_entrada "
        "FROM tulva_mat.conta_corrente_estoque WHERE sequencial_nota_entrada = :n ORDER BY sequencial_item_entrada"),
                                                 {{QStringLiteral("n"), chave}});
    // Two items should have two movements. The test against zero is needed as well: a note with no
    // items and no movements would pass the comparison of the two counts.
    if (estoque.rowCount() != itensGravados.rowCount() || estoque.rowCount() == 0)
        throw platform::Error(QStringLiteral("A nota %1 tem %2 itens e %3 movimentos de estoque")
                                  .arg(kNotaFechada)
                                  .arg(itensGravados.rowCount())
                                  .arg(estoque.rowCount()));
    // Each line names the item it came from, so a movement can be traced back to the list above.
    for (int i = 0; i < estoque.rowCount(); ++i)
        out << "  stock " << estoque.value(i, 0).toString() << ": material " << estoque.value(i, 1).toString() << " in room "
            << estoque.value(i, 2).toString() << ", " << estoque.value(i, 3).toString() << " " << estoque.value(i, 4).toDouble()
            << " kg (item " << estoque.value(i, 5).toString() << ")" << Qt::endl;
    // A missing origin is shown as 'A', but the sorting uses the stored column, where PostgreSQL
    // puts nulls last; such rows are printed after those with an origin of their own.
    const platform::Result impostos = banco->exec(QStringLiteral(
        "SELECT COALESCE(origem, 'A'), codigo_tipo_imposto, codigo_natureza_operacao, base_calculo, aliquota, imposto_creditado "
        "FROM tulva_mat.tributacao_entrada WHERE sequencial_nota_entrada = :n ORDER BY origem, codigo_tipo_imposto, codigo_natureza_operacao"),
                                                  {{QStringLiteral("n"), chave}});
    // The tax rows are shown as they were found, without a check on their number: a note without
    // any simply prints no tax line.
    for (int i = 0; i < impostos.rowCount(); ++i)
        out << "  tax " << impostos.value(i, 1).toString() << " (" << impostos.value(i, 0).toString() << "), CFOP "
            << impostos.value(i, 2).toString() << ": base " << Valor(impostos.value(i, 3)) << ", rate "
            << impostos.value(i, 4).toDouble() << " %, credited " << Valor(impostos.value(i, 5)) << Qt::endl;
}

namespace {

// CadastrosImportacao writes 9821 out again as the id, number and handle of the destined-document
// row. The key, the document, the roteiro and the messages use this constant, so a new number has
// to be put in both places.
constexpr int kNotaImportada = 9821; // the supplier's NF-e the import road generates into an entry note

// The supplier's authorised NF-e 9821 to company 1, of one item of 245.00 (the closing road's
// document), with its invoice of two instalments of 122.50 due in 30 and 60 days.
QString DocumentoImportado()
{
    // Starts from the plain document, whose single item makes products, total and payment all
    // 245.00, the amount the instalments below have to add up to.
    QString texto = Documento(kNotaImportada, QStringLiteral("245.00"));
    // The first arg() fills %1, the invoice number, and the second fills %2 and %3 with the due
    // dates in year-month-day form, as XML writes them. The instalments are 2 x 122.50 = 245.00,
    // equal to the net value. The due dates move with the day of the run, so the text has to be
    // built and stored anew each time.
    const QString cobranca =
        QStringLiteral("<cobr><fat><nFat>%1</nFat><vOrig>245.00</vOrig><vDesc>0.00</vDesc><vLiq>245.00</vLiq></fat>"
                       "<dup><nDup>001</nDup><dVenc>%2</dVenc><vDup>122.50</vDup></dup>"
                       "<dup><nDup>002</nDup><dVenc>%3</dVenc><vDup>122.50</vDup></dup></cobr>")
            .arg(kNotaImportada)
            .arg(QDate::currentDate().addDays(30).toString(Qt::ISODate), QDate::currentDate().addDays(60).toString(Qt::ISODate));
    // The NF-e layout puts the billing group between transport and payment, so it goes right after
    // the closing transport tag. That tag stands once in the document; replace() would add the
    // billing after every occurrence.
    texto.replace(QStringLiteral("</transp>"), QStringLiteral("</transp>") + cobranca);
    return texto;
}

// Beside the closing road's records: the import category 9803 of the NF-e model, the supplier's
// pack "UN" of material 9811 (one kilogram), and what earlier imports of the category remembered
// for supplier 9801 (its code "1" as material 9811, CFOP 5102 as 1101,
// ICMS "040" as "000", the IPI key "049" of an item without IPI, PIS/COFINS "07" as "70"); the
// NF-e as the tax authority's service holds it and the company's destined-document row of its key,
// issued two days ago (made once). The last run's note of the key, its items, cost objects and
// titles are taken away and the row put back undownloaded, so that every run imports it anew.
void CadastrosImportacao(platform::Connection& banco)
{
    // Brings the supplier, material 9811 with its stock room, model 9855 and CFOP 1101, which the
    // statements below refer to. It also removes note 9811, so after an import run the closing
    // road's note is no longer there.
    CadastrosNotaFechada(banco);
    // The clean-up works from the outside in: cost rows before their titles, then titles, cost
    // objects and items, and the note last, because each step finds its rows through the note's
    // key. The service's document is overwritten on every run to renew its due dates. The
    // company's row is set back to not downloaded, with its issue time at nine o'clock two days
    // ago, whatever the hour of the run: one on the 10th at 15:20 gives the 8th at 09:00, inside
    // the day the roteiro searches.
    const char* const cadastros[] = {
        R"(INSERT INTO tulva_mat.categoria_nota_entrada (numero, descricao, id_modelo_documento_efd, utiliza_permissao_usuario, ativa)
           VALUES (9803, 'COMPRA POR IMPORTAÇÃO XML (DEMONSTRAÇÃO)', 9855, 0, 1) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, operacao, descricao, codigo_tipo_tributacao)
           VALUES ('049', 'E', 'Outras entradas', 2) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, operacao, descricao, aliq_pis_nao_cumulativo,
                  aliq_cofins_nao_cumulativo, aliq_pis_cumulativo, aliq_cofins_cumulativo, codigo_tipo_tributacao)
           VALUES ('70', 'E', 'Operação de aquisição sem direito a crédito', 0, 0, 0, 0, 2) ON CONFLICT DO NOTHING)",
        // The supplier sells the material by the pack of one kilogram ("UN").
        R"(INSERT INTO tulva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('UN', 'UNIDADE') ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator)
           SELECT 9811, 'UN', 1 WHERE NOT EXISTS (SELECT 1 FROM tulva_mat.conversao_unidade
                                                   WHERE codigo_material = 9811 AND unidade_medida_conversao = 'UN'))",
        R"(INSERT INTO tulva_mat.material_fornecedor (codigo_material, codigo_fornecedor, codigo_material_fornecedor)
           SELECT 9811, 9801, '1' WHERE NOT EXISTS (SELECT 1 FROM tulva_mat.material_fornecedor
                                                   WHERE codigo_fornecedor = 9801 AND codigo_material_fornecedor = '1'))",
        R"(INSERT INTO tulva_mat.depara_natureza_operacao (sequencial_categoria_entrada, codigo_natureza_operacao_de, codigo_natureza_operacao_para)
           VALUES (9803, '5102', '1101') ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_mat.depara_situacao_tributaria (sequencial_categoria_entrada, codigo_st_de, codigo_st_para)
           VALUES (9803, '040', '000') ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_mat.depara_situacao_tributaria_ipi (sequencial_categoria_entrada, codigo_situacao_ipi_de, codigo_situacao_ipi_para)
           VALUES (9803, '049', '049') ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_mat.depara_st_pis_cofins (sequencial_categoria_entrada, codigo_st_pis_cofins_de, codigo_st_pis_cofins_para)
           VALUES (9803, '07', '70') ON CONFLICT DO NOTHING)",
        // The last run's note of the key and what its import and its close wrote (first back open:
        // its stock goes with its closed situation).
        R"(UPDATE tulva_mat.nota_entrada SET situacao = 'A' WHERE codigo_empresa = 1 AND chave_acesso_nfe = :chave)",
        R"(DELETE FROM tulva_mat.nota_entrada_divergencia WHERE sequencial_nota_entrada IN
             (SELECT sequencial_nota_entrada FROM tulva_mat.nota_entrada WHERE codigo_empresa = 1 AND chave_acesso_nfe = :chave))",
        R"(DELETE FROM tulva_mat.tributacao_entrada WHERE sequencial_nota_entrada IN
             (SELECT sequencial_nota_entrada FROM tulva_mat.nota_entrada WHERE codigo_empresa = 1 AND chave_acesso_nfe = :chave))",
        R"(DELETE FROM tulva_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar IN
             (SELECT t.sequencial_titulo_pagar FROM tulva_fin.titulo_pagar t JOIN tulva_mat.nota_entrada n USING (sequencial_nota_entrada)
               WHERE n.codigo_empresa = 1 AND n.chave_acesso_nfe = :chave))",
        R"(DELETE FROM tulva_fin.titulo_pagar WHERE sequencial_nota_entrada IN
             (SELECT sequencial_nota_entrada FROM tulva_mat.nota_entrada WHERE codigo_empresa = 1 AND chave_acesso_nfe = :chave))",
        R"(DELETE FROM tulva_mat.objeto_custo_item_entrada WHERE sequencial_nota_entrada IN
             (SELECT sequencial_nota_entrada FROM tulva_mat.nota_entrada WHERE codigo_empresa = 1 AND chave_acesso_nfe = :chave))",
        R"(DELETE FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada IN
             (SELECT sequencial_nota_entrada FROM tulva_mat.nota_entrada WHERE codigo_empresa = 1 AND chave_acesso_nfe = :chave))",
        R"(DELETE FROM tulva_mat.nota_entrada WHERE codigo_empresa = 1 AND chave_acesso_nfe = :chave)",
        // The document the service hands out by key, and the company's row of it, not yet downloaded.
        R"(INSERT INTO tulva_fis.mde_servico_documento (chave, arquivo_xml) VALUES (:chave, :xml)
           ON CONFLICT (chave) DO UPDATE SET arquivo_xml = excluded.arquivo_xml)",
        R"(DELETE FROM tulva_fis.mde_xmlnfe WHERE chave = :chave)",
        R"(INSERT INTO tulva_fis.mde_consultaretorno
                  (id_mdeconsultaretorno, codigo_empresa, chave, situacao_nfe, serie, nnf, cnpj_emitente, nome_emitente, valor_total, dhemi,
                   handle, tipo_consulta, xml_download, xml_exportado, arquivo_xml_invalido, cienciaoperacao_confirmada)
           VALUES (9821, 1, :chave, 'AUTORIZADA', '1', 9821, '98011222000104', 'Insumos Demonstração Ltda', 245.00,
                   date_trunc('day', localtimestamp) - interval '2 days' + time '09:00', 9821, 'NFE', 'N', 'N', 'N', 'N')
           ON CONFLICT (id_mdeconsultaretorno) DO UPDATE SET xml_download = 'N', xml_exportado = 'N', dhemi = excluded.dhemi)",
    };
    // Worked out once and used by every statement that names the key, so the removal of the old
    // note and the new rows are sure to mean the same document.
    const QString chave = Chave(kNotaImportada);
    for (const char* sql : cadastros) {
        // Converted as UTF-8 before the test for parameters, since the descriptions hold accented
        // letters.
        const QString texto = QString::fromUtf8(sql);
        platform::Params p;
        // Each statement is given only the parameters its text names. The test is a plain
        // substring search: a new parameter whose name merely begins with "chave", or a cast
        // written "::xml", would match as well, so names added to the list must be chosen with
        // that in mind.
        if (texto.contains(u":chave")) p.bind(QStringLiteral("chave"), chave);
        // Only the service's document takes the XML, so the text is built for that one statement
        // and not on every round.
        if (texto.contains(u":xml")) p.bind(QStringLiteral("xml"), DocumentoImportado());
        banco.execute(texto, p);
    }
}

} // namespace

// Follows one NF-e from the service to a closed entry note with its titles, then tries to generate
// it a second time. The outcome is checked in the database once the roteiro has ended: one note
// for the key, closed, with items and two titles; anything else ends in an Error.
void DemoImportacaoXml(QTextStream& out)
{
    auto banco = SessaoDemonstracao();
    CadastrosDemonstracao(*banco);
    CadastrosImportacao(*banco);

    // The company's document-manager parameters point at the emission server's stand-in for the
    // run, with a login made for it; put back as they were after it.
    const ServicoEmissaoLocal::Login login = LoginDemonstracao(CnpjDemonstracao(*banco));
    ServicoEmissaoLocal servidor(login);
    // Gives company 1 a parameter row if it has none, so that there is a row to change and to put
    // back. A row made here stays after the run.
    banco->execute(QStringLiteral("INSERT INTO tulva_nfe.parametros (codigo_empresa) VALUES (1) ON CONFLICT DO NOTHING"));
    // Must remain a named local: a temporary would end with this statement, and the old values
    // would be back before the roteiro ran. Being a local, it also ends when one of the checks
    // below throws, so the parameters are put back on that path too.
    const ColunasDaVez parametros(*banco, QStringLiteral("tulva_nfe.parametros"), QStringLiteral("codigo_empresa"), 1,
                                  {{QStringLiteral("xml_host"), QStringLiteral("127.0.0.1")},
                                   {QStringLiteral("xml_porta"), QString::number(servidor.porta())},
                                   {QStringLiteral("xml_grupo"), login.grupo},
                                   {QStringLiteral("xml_usuario"), login.usuario},
                                   {QStringLiteral("xml_senha"), login.senha},
                                   {QStringLiteral("edoc_delimitador"), QStringLiteral("|")}});

    // On "Importação XML": the row found by its number among the documents issued two days ago,
    // marked, its XML downloaded, found again, marked, and "&Gerar Nota Entrada": the import form
    // shown through the console's import seam, the entry date typed and category 9803 chosen in
    // its lookup (its remembered mappings fill the item), "&Importar" and its result; the note handed
    // over to the console: closed, the detail opened on it (left with "&Sair") and the form closed.
    // Then the same document generated again, which the console refuses in its log: the key already
    // has a note.
    const QString dia = QDate::currentDate().addDays(-2).toString(QStringLiteral("dd/MM/yyyy"));
    // Typed in the import form as the note's entry date; the date two days back is used only to
    // search.
    const QString hoje = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    // The search steps are kept apart because the roteiro needs them three times: before the
    // download, before the first generation and before the second. Selecting all rows is precise
    // enough here, since the day and the number together leave just document 9821 in the list.
    const QString busca = QStringLiteral("type cxDataInicial %1\n"
                                         "type cxDataFinal %1\n"
                                         "type ComboCampo Documento\n"
                                         "type Word_Search %2\n"
                                         "click btnLocaliza\n"
                                         "click b_SelecionarTodos\n")
                              .arg(dia)
                              .arg(kNotaImportada);
    out << "NF-e " << kNotaImportada << " of supplier 9801, destined to company 1, downloaded on tulvafat's \"Notas Entrada\" "
        << "(\"Importação XML\") through the host and generated by \"&Gerar Nota Entrada\" under category 9803:" << Qt::endl;
    // The first arg() puts in the search block and today's date, the second fills the one marker
    // left, %3, with the number. That works because the block had its own markers filled
    // beforehand. The import form is still open while the note's detail is shown, so the detail
    // has to be closed before the form is expected to be gone. After the second click on
    // b_importa_nota no window is awaited: the refusal opens none.
    RodaNoHost(QStringLiteral("tulvafat"), QStringLiteral("Ex_F_Nota_Entrada_Novo"),
               QStringLiteral("wait F_Nota_Entrada_Novo\n"
                              "type pgPrincipal Importação XML\n"
                              "%1"
                              "click b_download\n"
                              "%1"
                              "click b_importa_nota\n"
                              "wait F_Nota_Entrada_DE_PARA_Produtos_V3_Novo\n"
                              "type F_Nota_Entrada_DE_PARA_Produtos_V3_Novo/edt_Data %2\n"
                              // The category chosen through its lookup, whose choice runs the category's exit.
                              "click F_Nota_Entrada_DE_PARA_Produtos_V3_Novo/b_Pesquisa\n"
                              "wait F_PesquisaGlobal5\n"
                              "pick DBGrid1 Código=9803\n"
                              "gone F_PesquisaGlobal5\n"
                              "click F_Nota_Entrada_DE_PARA_Produtos_V3_Novo/B_Grava\n"
                              "answer Ok Documento %3 - Dados Importados com sucesso.\n"
                              "wait F_Nota_Entrada_Detalhe_Novo\n"
                              "click F_Nota_Entrada_Detalhe_Novo/B_Sair\n"
                              // The category shows the invoices' tab, which holds none of the note's value.
                              "answer Yes A soma das despesas por Invoices deverá ser igual ao Valor total da Nota! Deseja continuar?\n"
                              "gone F_Nota_Entrada_Detalhe_Novo\n"
                              "gone F_Nota_Entrada_DE_PARA_Produtos_V3_Novo\n"
                              "%1"
                              "click b_importa_nota\n"
                              "click F_Nota_Entrada_Novo/B_Sair\n")
                   .arg(busca, hoje)
                   .arg(kNotaImportada),
               out);

    // The note is looked up by its key and not by its number, because the key is what the console
    // goes by when it refuses a second generation.
    const QString chave = Chave(kNotaImportada);
    // Read after both generations, so the number of rows judges the two at once.
    const platform::Result nota = banco->exec(QStringLiteral(
        "SELECT sequencial_nota_entrada, situacao, sequencial_categoria_entrada, total_produtos, valor_total, importada, "
        "       length(arquivo_xml) FROM tulva_mat.nota_entrada WHERE codigo_empresa = 1 AND chave_acesso_nfe = :chave"),
                                              {{QStringLiteral("chave"), chave}});
    // The clean-up removed any earlier note of this key, so 0 means that the import stored nothing
    // and 2 that the second generation was let through. Past this point row 0 can be read.
    if (nota.rowCount() != 1)
        throw platform::Error(QStringLiteral("A chave %1 tem %2 notas de entrada, e não 1").arg(chave).arg(nota.rowCount()));
    // An import may store the note and still leave it open, so the situation has a check and a
    // message of its own.
    if (nota.value(0, 1).toString() != u"F")
        throw platform::Error(QStringLiteral("A nota importada não foi fechada (situação %1)").arg(nota.value(0, 1).toString()));
    // Given to the note when it was stored; the item and title queries select by it.
    const QVariant sequencial = nota.value(0, 0);
    out << "  note " << kNotaImportada << " (stored as " << sequencial.toString() << ", key " << chave << "): situation "
        << nota.value(0, 1).toString() << ", category " << nota.value(0, 2).toString() << ", products " << Valor(nota.value(0, 3))
        << ", total " << Valor(nota.value(0, 4)) << ", imported " << nota.value(0, 5).toString() << ", its XML of "
        << nota.value(0, 6).toString() << " characters" << Qt::endl;
    // Reads the tax codes as they were stored, which shows whether the mappings of category 9803
    // were applied in place of the supplier's codes.
    const platform::Result itens = banco->exec(QStringLiteral(
        "SELECT sequencial_item_entrada, codigo_material, quantidade, valor_unitario_item, valor_total, codigo_natureza_operacao, "
        "       codigo_situacao_tributaria, situacao_tributaria_ipi, situacao_tributaria_pis, codigo_almoxarifado "
        "  FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = :n ORDER BY sequencial_item_entrada"),
                                               {{QStringLiteral("n"), sequencial}});
    // Without this check an empty note would pass unnoticed, since the loop below would just print
    // nothing.
    if (itens.rowCount() == 0) throw platform::Error(QStringLiteral("A nota importada não tem itens"));
    // The document's CFOP 5102 should come out as 1101, its ICMS 040 (origin 0 with code 40) as
    // 000 and its PIS/COFINS 07 as 70, with one unit at 245.00. An unchanged code here means that
    // its mapping wasn't used.
    for (int i = 0; i < itens.rowCount(); ++i)
        out << "  item " << itens.value(i, 0).toString() << ": material " << itens.value(i, 1).toString() << ", "
            << itens.value(i, 2).toDouble() << " at " << Valor(itens.value(i, 3)) << " = " << Valor(itens.value(i, 4)) << ", CFOP "
            << itens.value(i, 5).toString() << ", ICMS " << itens.value(i, 6).toString() << ", IPI " << itens.value(i, 7).toString()
            << ", PIS/COFINS " << itens.value(i, 8).toString() << ", room " << itens.value(i, 9).toString() << Qt::endl;
    // The due date is formatted by the database, so it arrives as text and is printed as it
    // stands.
    const platform::Result titulos = banco->exec(QStringLiteral(
        "SELECT numero_titulo, to_char(data_vencimento, 'DD/MM/YYYY'), valor, codigo_fornecedor, situacao_aprovacao "
        "  FROM tulva_fin.titulo_pagar WHERE sequencial_nota_entrada = :n ORDER BY numero_titulo"),
                                                 {{QStringLiteral("n"), sequencial}});
    // One title for each instalment in DocumentoImportado. A change to the number of instalments
    // there changes the number expected here.
    if (titulos.rowCount() != 2)
        throw platform::Error(QStringLiteral("A nota importada tem %1 títulos, e não 2").arg(titulos.rowCount()));
    // The two values should be 122.50 each, due 30 and 60 days after the day of the run.
    for (int i = 0; i < titulos.rowCount(); ++i)
        out << "  title " << titulos.value(i, 0).toString() << ": due " << titulos.value(i, 1).toString() << ", "
            << Valor(titulos.value(i, 2)) << ", supplier " << titulos.value(i, 3).toString() << ", approval "
            << titulos.value(i, 4).toString() << Qt::endl;
    // The count comes from the query made after the second generation and was already checked, so
    // this line can only report one note.
    out << "  the second generation of the key stored no other note: " << nota.rowCount() << " note for the key" << Qt::endl;
}

} // namespace tulva::host

