// What the save writes for a carrier's document beside its items: the CT-e import parameters
// remembered per category and item description, the referenced documents' links resolved against
// the company's electronic documents and producer notes, and the freight category's distribution.
#include "entry_notes/xml_import/FreteCte.h"
#include "entry_notes/xml_import/MotorImportacao.h"
#include "entry_notes/xml_import/Preparada.h"
#include "frame/Rotinas.h"
#include "frame/Texto.h"
#include "platform/Database.h"
#include "platform/Numbers.h"

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::xml_import {

namespace {

// A parameter row for the category and the description (upper-cased), unless one is there: a row
// whose material has since gone still counts, parameters are only ever added.
const char* const kInsereParametroCte = R"(
INSERT INTO tulva_mat.parametro_import_xml_cte (
  id_parametro_import_xml_cte, sequencial_categoria_entrada, material_descricao_de, codigo_material, unidade_medida,
  cst_icms, aliquota_icms, cst_ipi, aliquota_ipi, cst_pis_cofins, aliquota_pis, aliquota_cofins)
SELECT nextval('tulva_mat.sq_parametro_import_xml_cte'), CAST(:categoria AS numeric), upper(CAST(:descricao AS varchar)),
       CAST(:codigo_material AS numeric), CAST(:unidade_medida AS varchar), CAST(:cst_icms AS varchar),
       CAST(:aliquota_icms AS numeric), CAST(:cst_ipi AS varchar), CAST(:aliquota_ipi AS numeric),
       CAST(:cst_pis_cofins AS varchar), CAST(:aliquota_pis AS numeric), CAST(:aliquota_cofins AS numeric)
 WHERE NOT EXISTS (SELECT 1 FROM tulva_mat.parametro_import_xml_cte p
                    WHERE p.sequencial_categoria_entrada = CAST(:categoria AS numeric)
                      AND p.material_descricao_de = upper(CAST(:descricao AS varchar)))
ON CONFLICT (sequencial_categoria_entrada, material_descricao_de) DO NOTHING)";

// Q_BuscaNfe: the company's electronic documents of a key, in key order (the last one counts).
const char* const kBuscaNfe = R"(
SELECT id_nota_fiscal, tipo_documento, sequencial_nota, especie, serie, numero_documento, data_emissao, chave_acesso
  FROM tulva_nfe.nota_fiscal
 WHERE chave_acesso = CAST(:chave_acesso AS varchar) AND codigo_empresa = CAST(:codigo_empresa AS numeric)
 ORDER BY id_nota_fiscal)";

// Q_BuscaNFP: the producer notes of a paper document without access key, matched by value
// unless the row's value is "0".
const char* const kBuscaNfp = R"(
SELECT id_nota_fiscal_produtor
  FROM tulva_pec.nota_fiscal_produtor
 WHERE date_trunc('day', data_emissao) = CAST(:data_emissao AS timestamp)
   AND especie = CAST(:especie AS varchar)
   AND numero_nota_fiscal_produtor = CAST(:numero_doc AS numeric)
   AND serie = CAST(:serie AS varchar)
   AND chave_acesso IS NULL
   AND (CAST(:valor AS varchar) = '0' OR valor_total = CAST(NULLIF(CAST(:valor AS varchar), '0') AS numeric))
 ORDER BY id_nota_fiscal_produtor)";

// Q_insereDocReferenciado: one link of the new note.
const char* const kInsereDocumento = R"(
INSERT INTO tulva_mat.nota_entrada_documentos (
  id_nota_entrada_documentos, sequencial_nota_entrada, nota_entrada_relacionada, nota_saida_relacionada, chave_acesso,
  id_nota_fiscal_produtor, tipo, modelo, numero_documento, serie, data_emissao)
VALUES (nextval('tulva_mat.sq_nota_entrada_documentos'), CAST(:nota AS numeric), CAST(:nota_entrada AS numeric),
        CAST(:nota_saida AS numeric), CAST(:chave_acesso AS varchar), CAST(:produtor AS numeric), CAST(:tipo AS varchar),
        CAST(:modelo AS varchar), CAST(:numero AS numeric), CAST(:serie AS varchar), CAST(:data_emissao AS timestamp)))";

// The items of a referenced entry note with their material group's stock account (through the
// chart of accounts) and their share of the note's total.
const char* const kContasNotaReferenciada = R"(
SELECT c.conta, i.valor_total AS valor, n.valor_total AS total
  FROM tulva_mat.item_entrada i
  JOIN tulva_mat.nota_entrada n ON n.sequencial_nota_entrada = i.sequencial_nota_entrada
  JOIN tulva_mat.material m ON m.codigo_material = i.codigo_material
  LEFT JOIN tulva_mat.grupo_conta_contabil g
         ON g.codigo_empresa = n.codigo_empresa AND g.codigo_familia = m.codigo_familia AND g.codigo_grupo = m.codigo_grupo
  LEFT JOIN tulva_fis.conta_contabil c ON c.codigo_conta_contabil = g.conta_estoque
 WHERE i.sequencial_nota_entrada = CAST(:nota AS numeric) AND n.codigo_empresa = CAST(:codigo_empresa AS numeric)
 ORDER BY i.sequencial_item_entrada)";

QVariant ouNulo(const QVariant& v) { return v.isNull() || v.toString().isEmpty() ? QVariant() : v; }

// A referenced document's emission date as the list holds it (dd/mm/yyyy, or the layout's ISO
// day); Null when it is none.
QVariant diaDoTexto(const QString& texto)
{
    QDate d = QDate::fromString(texto.trimmed(), u"dd/MM/yyyy"_s);
    if (!d.isValid()) d = QDate::fromString(texto.trimmed().left(10), Qt::ISODate);
    return d.isValid() ? QVariant(QDateTime(d, QTime(0, 0))) : QVariant();
}

// An account's code as the distribution's account column holds it (a number); Null when it is none.
QVariant contaNumero(const QVariant& conta)
{
    const std::optional<double> n = conta.isNull() ? std::nullopt : platform::parseNumber(conta.toString());
    return n ? QVariant(*n) : QVariant();
}

} // namespace

double parteFrete(double valorItem, double totalNota, double totalFrete)
{
    if (totalNota == 0) return 0;
    const double perc = valorItem / totalNota * 100;
    return frame::ArredondaDecimais(2, perc * totalFrete / 100);
}

void MotorImportacao::gravaParametrosCte(const QString& descricao, const QVariantMap& item)
{
    if (TipoDocumentoImportado != u"CTe"_s || descricao.trimmed().isEmpty()) return;
    const auto col = [&item](const char* nome) { return ouNulo(item.value(QString::fromLatin1(nome))); };
    preparada(banco_, parametroCte_, QString::fromUtf8(kInsereParametroCte))
        .exec({{u"categoria"_s, SeqCategoriaEntrada},
               {u"descricao"_s, descricao},
               {u"codigo_material"_s, col("codigo_material")},
               {u"unidade_medida"_s, col("codigo_unidade_medida")},
               {u"cst_icms"_s, col("codigo_situacao_tributaria")},
               {u"aliquota_icms"_s, col("aliquota_icms_nfe")},
               {u"cst_ipi"_s, col("situacao_tributaria_ipi")},
               {u"aliquota_ipi"_s, col("aliquota_ipi_nfe")},
               {u"cst_pis_cofins"_s, col("situacao_tributaria_pis")},
               {u"aliquota_pis"_s, col("aliquota_pis")},
               {u"aliquota_cofins"_s, col("aliquota_cofins")}});
}

void MotorImportacao::gravaDocumentosReferenciados(double sequencialNotaEntrada)
{
    if (categoriaInt("relacionar_documentos") != 1 || !RxMemoryDocRelacionados.active()) return;
    platform::Statement& nfe = preparada(banco_, buscaNfeDocumento_, QString::fromUtf8(kBuscaNfe));
    platform::Statement& nfp = preparada(banco_, buscaNfp_, QString::fromUtf8(kBuscaNfp));
    platform::Statement& insere = preparada(banco_, insereDocumento_, QString::fromUtf8(kInsereDocumento));
    platform::MemDataset& d = RxMemoryDocRelacionados;
    for (int r = 0; r < d.recordCount(); ++r) {
        const auto campo = [&](const char* nome) { return d.valueAt(r, d[QString::fromLatin1(nome)]); };
        const QString chave = campo("chaveacesso").toString();
        const QString mod = campo("Mod").toString().trimmed();
        platform::Params p = {{u"nota"_s, sequencialNotaEntrada}, {u"nota_entrada"_s, {}}, {u"nota_saida"_s, {}},
                              {u"chave_acesso"_s, {}}, {u"produtor"_s, {}}, {u"tipo"_s, {}}, {u"modelo"_s, {}},
                              {u"numero"_s, {}}, {u"serie"_s, {}}, {u"data_emissao"_s, {}}};
        // A document found nowhere is written as informed: its number, series, day and model.
        const auto informado = [&](const QVariant& modelo) {
            p.bind(u"tipo"_s, u"I"_s);
            p.bind(u"modelo"_s, modelo);
            p.bind(u"numero"_s, ouNulo(campo("Nota")));
            p.bind(u"serie"_s, ouNulo(campo("serie")));
            p.bind(u"data_emissao"_s, diaDoTexto(campo("DataEmissao").toString()));
        };
        if (!chave.trimmed().isEmpty()) {
            p.bind(u"modelo"_s, u"NFE"_s);
            p.bind(u"chave_acesso"_s, chave);
            p.bind(u"tipo"_s, u"I"_s);
            const platform::Result n = nfe.exec({{u"chave_acesso"_s, chave}, {u"codigo_empresa"_s, CodigoEmpresa}});
            for (int i = 0; i < n.rowCount(); ++i) {
                const bool saida = !n.value(i, u"tipo_documento"_s).isNull() && n.value(i, u"tipo_documento"_s).toInt() == 1;
                p.bind(u"tipo"_s, saida ? u"S"_s : u"E"_s);
                p.bind(u"nota_saida"_s, saida ? n.value(i, u"sequencial_nota"_s) : QVariant());
                p.bind(u"nota_entrada"_s, saida ? QVariant() : n.value(i, u"sequencial_nota"_s));
            }
        } else if (mod == u"1"_s || mod == u"01"_s || mod == u"4"_s || mod == u"04"_s) {
            const QString modelo = mod.endsWith(u'1') ? u"NF"_s : u"NFP"_s;
            const QString valor = campo("Valor").toString().trimmed();
            const platform::Result n = nfp.exec({{u"data_emissao"_s, diaDoTexto(campo("DataEmissao").toString())},
                                                 {u"especie"_s, campo("especie").toString()},
                                                 {u"numero_doc"_s, ouNulo(campo("Nota"))},
                                                 {u"serie"_s, campo("serie").toString()},
                                                 {u"valor"_s, valor.isEmpty() ? u"0"_s : valor}});
            if (n.rowCount() > 0) {
                p.bind(u"modelo"_s, modelo);
                p.bind(u"tipo"_s, u"R"_s);
                p.bind(u"produtor"_s, n.value(n.rowCount() - 1, 0));
            } else {
                informado(modelo);
            }
        } else {
            informado(ouNulo(mod));
        }
        insere.exec(p);
    }
}

void MotorImportacao::distribuiFreteCategoria()
{
    if (categoriaInt("frete") != 1 || !RxMDistribuicaoCusto.active() || RxMemoryData.recordCount() == 0) return;
    double total = 0;
    const platform::Field& liquido = RxMemoryData[u"ProdutoValorLiquido"_s];
    for (int r = 0; r < RxMemoryData.recordCount(); ++r) total += platform::valueOrZero(RxMemoryData.valueAt(r, liquido));
    platform::MemDataset& c = RxMDistribuicaoCusto;
    c.setFiltered(false);
    RxMemoryData.first();
    const QVariant idItem = RxMemoryData[u"id_item"_s].value(), produto = RxMemoryData[u"ProdutoPara"_s].value(),
                   almoxarifado = RxMemoryData[u"CodigoAlmoxarifado"_s].value();
    const QVariant objeto = q_CategoriaEntrada.rowCount() ? ouNulo(q_CategoriaEntrada.value(0, u"objeto_custo_frete"_s)) : QVariant();
    const auto linha = [&](const QVariant& conta, double valor) {
        c.append();
        c[u"id_item"_s].setValue(idItem);
        c[u"ProdutoPara"_s].setValue(produto);
        c[u"CodigoAlmoxarifado"_s].setValue(almoxarifado);
        if (!conta.isNull()) c[u"CodigoContaContabil"_s].setValue(conta);
        if (!objeto.isNull()) c[u"CodigoObjetoCusto"_s].setValue(objeto.toString());
        c[u"Valor"_s].setValue(valor);
        c.post();
    };
    if (categoriaInt("obter_conta_doc_referenciado") != 0) {
        // The accounts of the first referenced document found among the company's entry notes.
        QVariant nota;
        if (RxMemoryDocRelacionados.active()) {
            const platform::Field& f = RxMemoryDocRelacionados[u"sequencial_nota_enbtrada"_s];
            for (int r = 0; r < RxMemoryDocRelacionados.recordCount() && nota.isNull(); ++r)
                if (platform::valueOrZero(RxMemoryDocRelacionados.valueAt(r, f)) != 0) nota = RxMemoryDocRelacionados.valueAt(r, f);
        }
        if (nota.isNull()) return;
        const platform::Result itens =
            banco_.exec(QString::fromUtf8(kContasNotaReferenciada), {{u"nota"_s, nota}, {u"codigo_empresa"_s, CodigoEmpresa}});
        for (int i = 0; i < itens.rowCount(); ++i)
            linha(contaNumero(itens.value(i, 0)),
                  parteFrete(platform::valueOrZero(itens.value(i, 1)), platform::valueOrZero(itens.value(i, 2)), total));
        return;
    }
    const QVariant empenho = q_CategoriaEntrada.rowCount() ? ouNulo(q_CategoriaEntrada.value(0, u"empenho_frete"_s)) : QVariant();
    linha(empenho, frame::ArredondaDecimais(2, total));
}

} // namespace tulva::entry_notes::xml_import
