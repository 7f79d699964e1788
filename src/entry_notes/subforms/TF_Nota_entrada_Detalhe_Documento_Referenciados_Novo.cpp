// "Detalhes Documentos Relacionados": one related document of an entry note.
#include "entry_notes/subforms/TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo.h"

#include "entry_notes/base/DocumentosReferenciadosNotaEntrada.h"

#include "frame/Biblioteca.h"
#include "frame/Controles.h"
#include "frame/Recusa.h"
#include "frame/Rotinas.h"
#include "frame/TF_PesquisaGlobal2.h"
#include "platform/Abort.h"
#include "platform/Connection.h"
#include "platform/DBControls.h"
#include "platform/DataSource.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Query.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::subforms {

namespace {

// Every lookup lists only the companies the user may see: the permission is asked of the
// companies (a handful), once per statement, and the documents are matched against them.


// The entry notes a row may relate: of the party's CNPJ when one is given (and of the typed number
// when one is), neither denied nor cancelled, not this note nor one it already relates, of a
// company the user may see.
const char* const kSqlNotasEntrada = R"(
    SELECT /*PRG #1754*/ x.nota_entrada AS "Número Documento", x.serie AS "Série", x.especie AS "Espécie",
           x.razao_social AS "Fornecedor/Cliente", x.sequencial_nota_entrada AS "Sequencial", x.data_entrada AS "Data"
      FROM (SELECT n.nota_entrada, n.serie, n.especie, c.razao_social, n.sequencial_nota_entrada, n.data_entrada, c.cgc,
                   n.situacao, n.codigo_empresa
              FROM tulva_mat.nota_entrada n JOIN tulva_fin.cliente c ON c.codigo_cliente = n.codigo_cliente
            UNION
            SELECT n.nota_entrada, n.serie, n.especie, f.razao_social, n.sequencial_nota_entrada, n.data_entrada, f.cgc,
                   n.situacao, n.codigo_empresa
              FROM tulva_mat.nota_entrada n JOIN tulva_mat.fornecedor f ON f.codigo_fornecedor = n.codigo_fornecedor) x
     WHERE (CAST(:cgc AS varchar) IS NULL OR x.cgc = CAST(:cgc AS varchar))
       AND (CAST(:nota_entrada AS numeric) IS NULL OR x.nota_entrada = CAST(:nota_entrada AS numeric))
       AND COALESCE(x.situacao, ' ') NOT IN ('R', 'C')
       AND x.sequencial_nota_entrada <> CAST(:sequencial_nota_entrada AS numeric)
       AND NOT EXISTS (SELECT 1 FROM tulva_mat.nota_entrada_documentos d
                        WHERE d.sequencial_nota_entrada = CAST(:sequencial_nota_entrada AS numeric)
                          AND d.nota_entrada_relacionada = x.sequencial_nota_entrada)
       AND x.codigo_empresa IN (SELECT e.codigo_empresa FROM tulva_fis.empresa e WHERE tulva.permissao_empresa(e.codigo_empresa) = 1))";

const char* const kSqlNotaEntradaEscolhida = R"(
    SELECT /*PRG #1754*/ p.cgc, p.razao_social, n.nota_entrada, n.serie, n.especie, n.data_entrada,
           COALESCE(nf.chave_acesso, n.chave_acesso_nfe) AS chave_acesso
      FROM tulva_mat.nota_entrada n
      JOIN (SELECT 'C' AS lado, c.codigo_cliente AS codigo, c.cgc, c.razao_social FROM tulva_fin.cliente c
            UNION ALL
            SELECT 'F', f.codigo_fornecedor, f.cgc, f.razao_social FROM tulva_mat.fornecedor f) p
        ON (p.lado = 'C' AND p.codigo = n.codigo_cliente) OR (p.lado = 'F' AND p.codigo = n.codigo_fornecedor)
      LEFT JOIN tulva_nfe.nota_fiscal nf ON nf.id_nota_fiscal = n.id_nota_fiscal
     WHERE n.sequencial_nota_entrada = CAST(:nota AS numeric)
     LIMIT 1)";

// The romaneios of the note's supplier: carried by a carrier of its entity (a), or with an
// outgoing note to a customer that is that supplier, or whose code is that code when the
// customer's entity is no supplier (b); of a company the user may see.
const char* const kSqlRomaneiosFornecedor = R"(
    SELECT r.sequencial_romaneio, r.data, r.placa_veiculo, r.uf_placa, r.codigo_empresa
      FROM tulva_ven.romaneio r
      JOIN tulva_ven.transportadora t ON t.sequencial_transportadora = r.sequencial_transportadora
      JOIN tulva_mat.fornecedor f ON f.id_entidade = t.id_entidade
     WHERE f.codigo_fornecedor = CAST(:codigo_fornecedor AS numeric)
    UNION ALL
    SELECT r.sequencial_romaneio, r.data, r.placa_veiculo, r.uf_placa, r.codigo_empresa
      FROM tulva_ven.romaneio r
     WHERE EXISTS (SELECT 1 FROM tulva_mat.nota_saida s
                     JOIN tulva_fin.cliente c ON c.codigo_cliente = s.codigo_cliente
                     LEFT JOIN tulva_mat.fornecedor f ON f.id_entidade = c.id_entidade
                    WHERE s.sequencial_romaneio = r.sequencial_romaneio
                      AND COALESCE(f.codigo_fornecedor, c.codigo_cliente) = CAST(:codigo_fornecedor AS numeric)))";

QString SqlRomaneios()
{
    return uR"(SELECT /*PRG #1754*/ x.sequencial_romaneio AS "Romaneio", CAST(x.data AS date) AS "Data",
                      x.placa_veiculo || ' / ' || x.uf_placa AS "Placa / U.F."
                 FROM ()"_s
           + QString::fromUtf8(kSqlRomaneiosFornecedor)
           + uR"() x WHERE x.codigo_empresa IN (SELECT e.codigo_empresa FROM tulva_fis.empresa e WHERE tulva.permissao_empresa(e.codigo_empresa) = 1) ORDER BY 2 DESC)"_s;
}

QString SqlRomaneioDoFornecedor()
{
    return u"SELECT /*PRG #1754*/ 1 FROM ("_s + QString::fromUtf8(kSqlRomaneiosFornecedor)
           + u") x WHERE x.sequencial_romaneio = CAST(:sequencial_romaneio AS numeric) "
             "AND x.codigo_empresa IN (SELECT e.codigo_empresa FROM tulva_fis.empresa e WHERE tulva.permissao_empresa(e.codigo_empresa) = 1) LIMIT 1"_s;
}

// The outgoing notes a row may relate: on the given romaneio or one whose master it is, or, with
// none given, on a romaneio of the supplier's carrier or to the supplier as customer; neither
// denied nor cancelled, not related yet to this note, of a company the user may see. With
// :por_sequencial 1 the note of :nota_saida's key, with 0 of that number, with Null any.
const char* const kSqlNotasSaida = R"(
    SELECT /*PRG #1754*/ s.nota_saida AS "Número Documento", c.razao_social AS "Cliente", s.sequencial_romaneio AS "Romaneio",
           s.serie AS "Série", s.especie AS "Espécie", s.sequencial_nota_saida AS "Sequencial",
           COALESCE(nf.chave_acesso, s.chave_acesso_nfe) AS "Chave"
      FROM tulva_mat.nota_saida s
      LEFT JOIN tulva_fin.cliente c ON c.codigo_cliente = s.codigo_cliente
      LEFT JOIN tulva_ven.romaneio r ON r.sequencial_romaneio = s.sequencial_romaneio
      LEFT JOIN tulva_nfe.nota_fiscal nf ON nf.id_nota_fiscal = s.id_nota_fiscal
      LEFT JOIN tulva_mat.fornecedor fc ON fc.id_entidade = c.id_entidade
     WHERE COALESCE(s.situacao, ' ') NOT IN ('R', 'C')
       AND s.codigo_empresa IN (SELECT e.codigo_empresa FROM tulva_fis.empresa e WHERE tulva.permissao_empresa(e.codigo_empresa) = 1)
       AND NOT EXISTS (SELECT 1 FROM tulva_mat.nota_entrada_documentos d
                        WHERE d.sequencial_nota_entrada = CAST(:sequencial_nota_entrada AS numeric)
                          AND COALESCE(d.nota_saida_relacionada, -1) = s.sequencial_nota_saida)
       AND (CAST(:por_sequencial AS integer) IS NULL
            OR (CAST(:por_sequencial AS integer) = 1 AND s.sequencial_nota_saida = CAST(:nota_saida AS numeric))
            OR (CAST(:por_sequencial AS integer) = 0 AND s.nota_saida = CAST(:nota_saida AS numeric)))
       AND CASE WHEN CAST(:sequencial_romaneio AS numeric) IS NOT NULL
                THEN s.sequencial_romaneio = CAST(:sequencial_romaneio AS numeric)
                     OR COALESCE(r.sequencial_romaneio_mestre, r.sequencial_romaneio) = CAST(:sequencial_romaneio AS numeric)
                ELSE EXISTS (SELECT 1 FROM tulva_ven.transportadora t JOIN tulva_mat.fornecedor f ON f.id_entidade = t.id_entidade
                              WHERE t.sequencial_transportadora = r.sequencial_transportadora
                                AND f.codigo_fornecedor = CAST(:codigo_fornecedor AS numeric))
                     OR COALESCE(fc.codigo_fornecedor, c.codigo_cliente) = CAST(:codigo_fornecedor AS numeric) END)";

// The available notes of a typed romaneio: on it or on a romaneio whose master it is.
const char* const kSqlNotasDoRomaneio = R"(
    SELECT /*PRG #1754*/ s.sequencial_nota_saida, s.sequencial_romaneio, r.sequencial_romaneio_mestre,
           COALESCE(r.transbordo_carga, 0) AS transbordo_carga
      FROM tulva_mat.nota_saida s
      JOIN tulva_ven.romaneio r ON r.sequencial_romaneio = s.sequencial_romaneio
     WHERE (s.sequencial_romaneio = CAST(:romaneio AS numeric) OR r.sequencial_romaneio_mestre = CAST(:romaneio AS numeric))
       AND COALESCE(s.situacao, ' ') NOT IN ('C', 'R')
       AND s.codigo_empresa IN (SELECT e.codigo_empresa FROM tulva_fis.empresa e WHERE tulva.permissao_empresa(e.codigo_empresa) = 1)
       AND NOT EXISTS (SELECT 1 FROM tulva_mat.nota_entrada_documentos d
                        WHERE d.sequencial_nota_entrada = CAST(:nota AS numeric)
                          AND d.nota_saida_relacionada = s.sequencial_nota_saida)
     ORDER BY s.sequencial_nota_saida)";

const char* const kSqlFornecedores = R"(
    SELECT * FROM (SELECT /*PRG #1754*/ f.codigo_fornecedor AS "Código", f.razao_social AS "Razão Social",
                          f.nome_fantasia AS "Fantasia"
                     FROM tulva_mat.fornecedor f
                   UNION ALL
                   SELECT 0, '<Todos>', '') x
     ORDER BY 1)";

// The producer notes of a company the user may see: every one for supplier 0, else those of the
// supplier's entity; of the given reception when one is given. A note without reception is listed
// too (its reception empty).
const char* const kSqlNotasProdutor = R"(
    SELECT /*PRG #1754*/ np.id_nota_fiscal_produtor AS "Código", np.numero_nota_fiscal_produtor AS "Número",
           CAST(np.data_emissao AS date) AS "Data", np.especie AS "Espécie"
      FROM tulva_pec.nota_fiscal_produtor np
      JOIN tulva_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = np.id_ordem_compra_gado
      LEFT JOIN tulva_pec.recebimento_gado g ON g.id_ordem_compra_gado = np.id_ordem_compra_gado
     WHERE o.codigo_empresa IN (SELECT e.codigo_empresa FROM tulva_fis.empresa e WHERE tulva.permissao_empresa(e.codigo_empresa) = 1)
       AND (CAST(:fornecedor AS numeric) = 0
            OR np.id_entidade = (SELECT f.id_entidade FROM tulva_mat.fornecedor f
                                  WHERE f.codigo_fornecedor = CAST(:fornecedor AS numeric)))
       AND (CAST(:recebimento AS numeric) IS NULL OR g.id_recebimento_gado = CAST(:recebimento AS numeric))
     ORDER BY 3 DESC)";

const char* const kSqlNotaProdutorEscolhida = R"(
    SELECT /*PRG #1754*/ np.id_nota_fiscal_produtor, np.numero_nota_fiscal_produtor, CAST(np.data_emissao AS date) AS data_emissao,
           COALESCE(g.valor_frete, 0) AS valor_frete, np.serie, g.id_recebimento_gado
      FROM tulva_pec.nota_fiscal_produtor np
      JOIN tulva_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = np.id_ordem_compra_gado
      LEFT JOIN tulva_pec.recebimento_gado g ON g.id_ordem_compra_gado = np.id_ordem_compra_gado
     WHERE np.id_nota_fiscal_produtor = CAST(:id_nota_fiscal_produtor AS numeric)
       AND o.codigo_empresa IN (SELECT e.codigo_empresa FROM tulva_fis.empresa e WHERE tulva.permissao_empresa(e.codigo_empresa) = 1)
     LIMIT 1)";

// The receptions of the producer note's order, or of every order with a producer note.
const char* const kSqlRecebimentos = R"(
    SELECT /*PRG #1754*/ g.id_recebimento_gado AS "Código", o.data_emissao AS "Data Emissão", g.valor_frete AS "Valor"
      FROM tulva_pec.recebimento_gado g
      JOIN tulva_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = g.id_ordem_compra_gado
     WHERE o.codigo_empresa IN (SELECT e.codigo_empresa FROM tulva_fis.empresa e WHERE tulva.permissao_empresa(e.codigo_empresa) = 1)
       AND CASE WHEN CAST(:nota_produtor AS numeric) IS NOT NULL
                THEN EXISTS (SELECT 1 FROM tulva_pec.nota_fiscal_produtor np
                              WHERE np.id_ordem_compra_gado = g.id_ordem_compra_gado
                                AND np.id_nota_fiscal_produtor = CAST(:nota_produtor AS numeric))
                ELSE EXISTS (SELECT 1 FROM tulva_pec.nota_fiscal_produtor np WHERE np.id_ordem_compra_gado = g.id_ordem_compra_gado) END
     ORDER BY 1 DESC)";

// The cattle raisers: entities of entity type 5.
const char* const kSqlPecuaristas = R"(
    SELECT /*PRG #1754*/ e.codigo_entidade AS "Entidade", e.nome AS "Nome", e.cpf_cnpj AS "CPF/CNPJ"
      FROM tulva_ven.entidade e
     WHERE EXISTS (SELECT 1 FROM tulva_ven.relacionamento_entidade re
                     JOIN tulva_ven.tipo_entidade te ON te.id_tipo_entidade = re.id_tipo_entidade
                    WHERE re.id_entidade = e.id_entidade AND te.codigo_tipo_entidade = 5))";

const char* const kSqlPecuarista = R"(
    SELECT /*PRG #1754*/ e.nome, e.id_entidade,
           (SELECT p.id_propriedade_rural FROM tulva_pec.propriedade_rural p WHERE p.id_entidade = e.id_entidade
             ORDER BY p.id_propriedade_rural LIMIT 1) AS id_propriedade_rural
      FROM tulva_ven.entidade e
     WHERE e.codigo_entidade = CAST(:codigo_entidade AS numeric)
       AND EXISTS (SELECT 1 FROM tulva_ven.relacionamento_entidade re
                     JOIN tulva_ven.tipo_entidade te ON te.id_tipo_entidade = re.id_tipo_entidade
                    WHERE re.id_entidade = e.id_entidade AND te.codigo_tipo_entidade = 5)
     LIMIT 1)";

const char* const kSqlPropriedades = R"(
    SELECT /*PRG #1754*/ p.id_propriedade_rural AS "Propriedade Rural", p.inscricao_produtor AS "Inscrição Produtor",
           p.cep AS "Cep", p.cnpj_propriedade AS "CNPJ", p.endereco || ' ' || p.numero AS "Endereço", p.telefone AS "Telefone"
      FROM tulva_pec.propriedade_rural p
     WHERE p.id_entidade = CAST(:id_entidade AS numeric))";

// The CT-e of a company the user may see in which the party is issuer, sender, recipient, taker
// or shipper, authorised, named by no related-documents row of another entry note.
const char* const kSqlCTes = R"(
    SELECT /*PRG #1754*/ t.id_cte AS "CTE", t.numero_documento AS "Número Documento", t.serie AS "Série", t.especie AS "Espécie",
           e.nome AS "Fornecedor/Cliente", t.data_emissao AS "Data Emissão", t.chave_acesso AS "Chave Acesso"
      FROM tulva_fis.cte t
      JOIN tulva_ven.entidade e ON e.id_entidade = CAST(:entidade AS numeric)
     WHERE CAST(:entidade AS numeric) IN (t.id_entidade_emit, t.id_entidade_rem, t.id_entidade_dest, t.id_entidade_toma,
                                          t.id_entidade_exped)
       AND t.situacao = 'A'
       AND t.codigo_empresa IN (SELECT e.codigo_empresa FROM tulva_fis.empresa e WHERE tulva.permissao_empresa(e.codigo_empresa) = 1)
       AND (CAST(:id_cte AS numeric) IS NULL OR t.id_cte = CAST(:id_cte AS numeric))
       AND NOT EXISTS (SELECT 1 FROM tulva_mat.nota_entrada_documentos d
                        WHERE d.id_cte = t.id_cte AND d.sequencial_nota_entrada <> CAST(:seq_nota_entrada AS numeric)))";

// What the check before the post reads: whether another row of the note names the same document
// (the row itself excluded), the other rows' apportionment, and the typed producer note's
// property: whether it is the raiser's, its document number and its state's SEFAZ code.
const char* const kSqlFatos = R"(
    SELECT /*PRG #1754*/
           EXISTS (SELECT 1 FROM tulva_mat.nota_entrada_documentos d
                    WHERE d.sequencial_nota_entrada = CAST(:nota AS numeric)
                      AND (CAST(:id AS numeric) IS NULL OR d.id_nota_entrada_documentos <> CAST(:id AS numeric))
                      AND CASE WHEN CAST(:entrada AS integer) = 1
                               THEN d.nota_entrada_relacionada = CAST(:relacionada AS numeric)
                               ELSE d.nota_saida_relacionada = CAST(:relacionada AS numeric) END) AS ja_relacionada,
           (SELECT COALESCE(sum(COALESCE(d.valor_rateio, 0)), 0) FROM tulva_mat.nota_entrada_documentos d
             WHERE d.sequencial_nota_entrada = CAST(:nota AS numeric)
               AND (CAST(:id AS numeric) IS NULL OR d.id_nota_entrada_documentos <> CAST(:id AS numeric))) AS rateio_outras,
           EXISTS (SELECT 1 FROM tulva_pec.propriedade_rural p
                     JOIN tulva_ven.entidade e ON e.id_entidade = p.id_entidade
                    WHERE p.id_propriedade_rural = CAST(:propriedade AS numeric)
                      AND e.codigo_entidade = CAST(:entidade AS numeric)
                      AND EXISTS (SELECT 1 FROM tulva_ven.relacionamento_entidade re
                                    JOIN tulva_ven.tipo_entidade te ON te.id_tipo_entidade = re.id_tipo_entidade
                                   WHERE re.id_entidade = e.id_entidade AND te.codigo_tipo_entidade = 5)) AS propriedade_ok,
           (SELECT COALESCE(NULLIF(p.cnpj_propriedade, ''),
                            (SELECT CASE WHEN COALESCE(pc.possui_cnpj, 0) = 0 THEN pc.cpf_cnpj ELSE pc.cnpj END
                               FROM tulva_pec.pecuarista pc WHERE pc.id_entidade = p.id_entidade
                              ORDER BY pc.id_pecuarista LIMIT 1),
                            tulva.so_numero(e.cpf_cnpj))
              FROM tulva_pec.propriedade_rural p JOIN tulva_ven.entidade e ON e.id_entidade = p.id_entidade
             WHERE p.id_propriedade_rural = CAST(:propriedade AS numeric)) AS documento,
           (SELECT es.codigo_orgao_sefaz FROM tulva_pec.propriedade_rural p JOIN tulva_mat.estado es ON es.uf = p.uf
             WHERE p.id_propriedade_rural = CAST(:propriedade AS numeric)) AS codigo_uf)";

const char* const kSqlInsereRomaneio = R"(
    INSERT INTO tulva_mat.nota_entrada_documentos
           (id_nota_entrada_documentos, sequencial_nota_entrada, tipo, nota_entrada_relacionada, nota_saida_relacionada,
            sequencial_romaneio)
    SELECT /*PRG #1754*/ nextval('tulva_mat.sq_nota_entrada_documentos'), CAST(:nota AS numeric), 'S', NULL, x.nota, x.romaneio
      FROM unnest(CAST(:notas AS numeric[]), CAST(:romaneios AS numeric[])) AS x(nota, romaneio))";

const char* const kSqlRemovePendentes = R"(
    DELETE /*PRG #1754*/ FROM tulva_mat.nota_entrada_documentos
     WHERE sequencial_nota_entrada = CAST(:nota AS numeric) AND COALESCE(nota_saida_relacionada, 0) = 0)";

QVariant TextoOuNulo(const QString& s)
{
    const QString t = s.trimmed();
    return t.isEmpty() ? QVariant() : QVariant(t);
}

std::optional<qlonglong> Chave(const QVariant& v)
{
    if (platform::isNull(v)) return std::nullopt;
    bool ok = false;
    const qlonglong n = qlonglong(v.toDouble(&ok));
    if (!ok) return std::nullopt;
    return n;
}

QString ArrayTexto(const std::vector<qlonglong>& valores)
{
    QStringList partes;
    for (qlonglong v : valores) partes << QString::number(v);
    return u"{"_s + partes.join(u',') + u"}"_s;
}

} // namespace

FatosDocumento LeFatosDocumento(platform::Connection& banco, const LinhaDocumento& l, std::optional<qlonglong> notaResolvida,
                                const QVariant& idLinha)
{
    FatosDocumento f;
    f.notaResolvida = notaResolvida;
    const bool entrada = l.pagina == PaginaDocumento::NotaEntrada;
    const std::optional<qlonglong> relacionada = entrada ? (l.notaEntradaEscolhida ? l.notaEntradaEscolhida : notaResolvida)
                                                         : (l.notaSaidaEscolhida ? l.notaSaidaEscolhida : notaResolvida);
    platform::Result fatos = banco.exec(QString::fromUtf8(kSqlFatos),
                                        {{u"nota"_s, l.notaEntrada},
                                         {u"id"_s, idLinha},
                                         {u"entrada"_s, entrada ? 1 : 0},
                                         {u"relacionada"_s, relacionada ? QVariant(*relacionada) : QVariant()},
                                         {u"propriedade"_s, l.idPropriedade ? QVariant(*l.idPropriedade) : QVariant()},
                                         {u"entidade"_s, l.codigoEntidade ? QVariant(*l.codigoEntidade) : QVariant()}});
    f.jaRelacionada = fatos.value(0, u"ja_relacionada"_s).toBool();
    f.rateioOutrasLinhas = fatos.value(0, u"rateio_outras"_s).toDouble();
    f.propriedadeDoPecuarista = fatos.value(0, u"propriedade_ok"_s).toBool();
    f.documentoPropriedade = fatos.value(0, u"documento"_s).toString().trimmed();
    f.codigoUfPropriedade = fatos.value(0, u"codigo_uf"_s).toInt();
    if (SoRomaneio(l)) {
        platform::Result notas =
            banco.exec(QString::fromUtf8(kSqlNotasDoRomaneio), {{u"romaneio"_s, l.romaneio}, {u"nota"_s, l.notaEntrada}});
        for (int i = 0; i < notas.rowCount(); ++i)
            f.notasRomaneio.push_back({qlonglong(notas.value(i, u"sequencial_nota_saida"_s).toDouble()),
                                       qlonglong(notas.value(i, u"sequencial_romaneio"_s).toDouble()),
                                       Chave(notas.value(i, u"sequencial_romaneio_mestre"_s)),
                                       notas.value(i, u"transbordo_carga"_s).toInt() == 1});
    }
    return f;
}

TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo(
    DocumentosReferenciadosNotaEntrada& detalhe)
    : TF_DetailGrid5(detalhe.janelaDocumentosReferenciados()), detalhe_(detalhe)
{
    using platform::Arrange, platform::at;
    setObjectName(u"F_Nota_entrada_Detalhe_Documento_Referenciados_Novo"_s);
    setWindowTitle(u"Detalhes Documentos Relacionados"_s);
    platform::FormBuilder ui(this, detalhe.DocumentosReferenciados().database());
    platform::DataSource* fonte = &detalhe.FonteDocumentosReferenciados();
    const auto campo = [fonte](const char* c) { return platform::Bound{fonte, QString::fromLatin1(c)}; };
    const auto texto = [fonte](platform::Area& a, const char* nome, const char* coluna, platform::Place p) {
        auto* t = a.make<platform::DBText>(QString::fromLatin1(nome), {}, p);
        t->setDataSource(fonte);
        t->setDataField(QString::fromLatin1(coluna));
        t->setStyleSheet(u"font-weight: bold; color: navy;"_s);
        return t;
    };
    const auto pesquisa = [](platform::Area& a, const char* nome, platform::Place p, const QString& dica = {}) {
        QPushButton* b = a.button(QString::fromLatin1(nome), u"..."_s, p, dica);
        b->setFixedWidth(26);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    const QString empresa = detalhe.NotaDocumentosReferenciados().findField(u"RAZAO_SOCIAL_EMPRESA"_s)
                                ? detalhe.NotaDocumentosReferenciados().field(u"RAZAO_SOCIAL_EMPRESA"_s).asString()
                                : QString();

    platform::Area corpo = ui.area(Corpo, Arrange::Column);
    pc_Notas = corpo.tabs(u"pc_Notas"_s);

    platform::Area ne = corpo.page(pc_Notas, u"ts_nota_entrada"_s, u"Nota Entrada"_s, Arrange::GridCaptionsAbove);
    ts_nota_entrada = ne.widget();
    ne.label(u"lblEmpresaNE"_s, u"Empresa: "_s + empresa, at(0, 0, 1, 4));
    edt_fornecedor_cliente_ne = ne.edit(u"edt_fornecedor_cliente_ne"_s, campo("CODIGO_FORNECEDOR"), u"CNPJ Fornecedor/Cliente"_s, at(2, 0));
    b_fornecedor_cliente_ne = pesquisa(ne, "b_fornecedor_cliente_ne", at(2, 1));
    txt_cliente_fornecedor_ne = texto(ne, "txt_cliente_fornecedor_ne", "CLIENTE_FORNECEDOR", at(2, 2, 1, 2));
    edt_numero_nota_ne = ne.edit(u"edt_numero_nota_ne"_s, campo("NUMERO_DOCUMENTO"), u"Número Nota"_s, at(4, 0));
    b_numero_nota_ne = pesquisa(ne, "b_numero_nota_ne", at(4, 1));
    edt_especie_ne = ne.edit(u"edt_especie_ne"_s, campo("ESPECIE"), u"Espécie"_s, at(4, 2));
    edt_especie_ne->setReadOnly(true);
    edt_serie_ne = ne.edit(u"edt_serie_ne"_s, campo("SERIE"), u"Série"_s, at(4, 3));
    DBEditChaveAcessoNE = ne.edit(u"DBEditChaveAcessoNE"_s, campo("CHAVE_ACESSO"), u"Chave de Acesso"_s, at(6, 0, 1, 3));
    txt_data_entrada_ne = texto(ne, "txt_data_entrada_ne", "DATA_ENTRADA", at(6, 3));
    DBEditValorRateio = ne.edit(u"DBEditValorRateio"_s, campo("VALOR_RATEIO"), {}, at(8, 0));
    lblValorRateio = ne.label(u"lblValorRateio"_s, u"Valor Rateio"_s, at(7, 0));
    ne.stretchColumn(2);

    platform::Area ns = corpo.page(pc_Notas, u"ts_nota_saida"_s, u"Nota Saída"_s, Arrange::GridCaptionsAbove);
    ts_nota_saida = ns.widget();
    ns.label(u"lblEmpresaNS"_s, u"Empresa: "_s + empresa, at(0, 0, 1, 4));
    edt_romaneio_ns = ns.edit(u"edt_romaneio_ns"_s, campo("SEQUENCIAL_ROMANEIO"), u"Romaneio"_s, at(2, 0));
    b_romaneio_ns = pesquisa(ns, "b_romaneio_ns", at(2, 1));
    edt_numero_nota_ns = ns.edit(u"edt_numero_nota_ns"_s, campo("NUMERO_DOCUMENTO"), u"Número Nota"_s, at(4, 0));
    b_numero_nota_ns = pesquisa(ns, "b_numero_nota_ns", at(4, 1));
    txt_numero_documento_ns = ns.label(u"txt_numero_documento_ns"_s, {}, at(4, 2, 1, 2));
    txt_numero_documento_ns->setStyleSheet(u"font-weight: bold; color: navy;"_s);
    edt_especie_ns = ns.edit(u"edt_especie_ns"_s, campo("ESPECIE"), u"Espécie"_s, at(6, 0));
    edt_especie_ns->setReadOnly(true);
    edt_serie_ns = ns.edit(u"edt_serie_ns"_s, campo("SERIE"), u"Série"_s, at(6, 2));
    dbeditChaveAcessoNS = ns.edit(u"dbeditChaveAcessoNS"_s, campo("CHAVE_ACESSO"), u"Chave de Acesso"_s, at(8, 0, 1, 4));
    ns.stretchColumn(2);

    platform::Area rg = corpo.page(pc_Notas, u"TabNFP"_s, u"Recebimento de Gado"_s, Arrange::GridCaptionsAbove);
    TabNFP = rg.widget();
    rg.label(u"lblEmpresaRG"_s, u"Empresa: "_s + empresa, at(0, 0, 1, 4));
    edtforn = rg.edit(u"edtforn"_s, campo("CODIGO_FORNECEDOR"), u"Fornecedor"_s, at(2, 0));
    B_FORN = pesquisa(rg, "B_FORN", at(2, 1));
    txt_descricao_fornecedor = texto(rg, "txt_descricao_fornecedor", "DESCRICAO_FORNECEDOR", at(2, 2, 1, 2));
    EDTnfp = rg.edit(u"EDTnfp"_s, campo("ID_NOTA_FISCAL_PRODUTOR"), u"Nota Fiscal Produtor"_s, at(4, 0));
    BT_NFP = pesquisa(rg, "BT_NFP", at(4, 1));
    txt_descricao_nota = texto(rg, "txt_descricao_nota", "DESCRICAO_NOTA", at(4, 2, 1, 2));
    edtSerie = rg.edit(u"edtSerie"_s, campo("SERIE"), u"Série"_s, at(6, 0));
    edtSerie->setReadOnly(true);
    Editvalor = rg.edit(u"Editvalor"_s, campo("VALOR_TOTAL"), u"Valor"_s, at(6, 2));
    Editvalor->setReadOnly(true);
    edtRecebimento = rg.edit(u"edtRecebimento"_s, campo("ID_RECEBIMENTO_GADO"), u"Recebimento"_s, at(8, 0));
    b_recebimento = pesquisa(rg, "b_recebimento", at(8, 1));
    txt_valor_frete = texto(rg, "txt_valor_frete", "VALOR_FRETE", at(8, 2));
    rg.stretchColumn(2);

    platform::Area np = corpo.page(pc_Notas, u"TabNP"_s, u"Nota Fiscal Produtor"_s, Arrange::GridCaptionsAbove);
    TabNP = np.widget();
    Q_modeloDocumentoFiscal = ui.query(u"Q_modeloDocumentoFiscal"_s, uR"(
        SELECT /*PRG #1754*/ m.modelo_documento_fiscal, m.descricao_documento_fiscal
          FROM (VALUES (1, '1B - Nota Fiscal Avulsa'), (4, '04 - Nota Fiscal de Produtor'), (5, '55 - Nota Fiscal Eletrônica'),
                       (6, '01 - Nota Fiscal Modelo 1'), (7, 'GTA - Guia Trânsito Animal'))
               AS m(modelo_documento_fiscal, descricao_documento_fiscal)
         ORDER BY 1)"_s);
    DS_DocumentoFiscal = ui.source(u"DS_DocumentoFiscal"_s, Q_modeloDocumentoFiscal);
    DBLookupComboBox1 = np.make<platform::DBLookupComboBox>(u"DBLookupComboBox1"_s, u"Modelo"_s, at(1, 0, 1, 2));
    DBLookupComboBox1->setDataSource(fonte);
    DBLookupComboBox1->setDataField(u"NP_MODELO_DOCUMENTO_FISCAL"_s);
    DBLookupComboBox1->keyField = u"MODELO_DOCUMENTO_FISCAL"_s;
    DBLookupComboBox1->listField = u"DESCRICAO_DOCUMENTO_FISCAL"_s;
    DBLookupComboBox1->setListSource(DS_DocumentoFiscal);
    DBComboBox1 = np.comboBox(u"DBComboBox1"_s, campo("ESPECIE"), u"Espécie"_s, at(1, 2));
    DBComboBox1->addItems({u"NF"_s, u"NFe"_s, u"NFP"_s});
    DBComboBox1->setEnabled(false);
    DBEdit10ChaveAcesso = np.edit(u"DBEdit10ChaveAcesso"_s, campo("CHAVE_ACESSO"), u"Chave de Acesso"_s, at(3, 0, 1, 4));
    DBEdit1 = np.edit(u"DBEdit1"_s, campo("NUMERO_DOCUMENTO"), u"Número"_s, at(5, 0));
    DBEdit1->setMaxLength(9);
    DBEdit8 = np.edit(u"DBEdit8"_s, campo("SERIE"), u"Série / Sub-Série"_s, at(5, 2));
    DBEdit2 = np.edit(u"DBEdit2"_s, campo("CODIGO_ENTIDADE"), u"Pecuarista"_s, at(7, 0));
    SpeedButton3 = pesquisa(np, "SpeedButton3", at(7, 1), u"Pesquisa Proprietários"_s);
    DBText1 = texto(np, "DBText1", "CLIENTE_FORNECEDOR", at(7, 2, 1, 2));
    DBEdit3 = np.edit(u"DBEdit3"_s, campo("NP_ID_PROPRIEDADE_RURAL"), u"Propriedade Rural"_s, at(9, 0));
    SpeedButton12 = pesquisa(np, "SpeedButton12", at(9, 1), u"Pesquisa Propriedades Rurais"_s);
    DBText2 = texto(np, "DBText2", "DESC_PROPRIEDADE_RURAL", at(9, 2, 1, 2));
    AdrockDBDateTimeEdit2 = np.dateEdit(u"AdrockDBDateTimeEdit2"_s, campo("DATA_EMISSAO"), u"Data Emissão"_s, at(11, 0));
    np.stretchColumn(2);

    platform::Area ct = corpo.page(pc_Notas, u"TabCTe"_s, u"CT-e"_s, Arrange::GridCaptionsAbove);
    TabCTe = ct.widget();
    edtNumeroCTe = ct.edit(u"edtNumeroCTe"_s, campo("ID_CTE"), u"CT-e"_s, at(1, 0));
    spbBuscaCTe = pesquisa(ct, "spbBuscaCTe", at(1, 1));
    edtEspecieCTe = ct.edit(u"edtEspecieCTe"_s, campo("ESPECIE"), u"Espécie"_s, at(3, 0));
    edtEspecieCTe->setReadOnly(true);
    edtSerieCTe = ct.edit(u"edtSerieCTe"_s, campo("SERIE"), u"Série"_s, at(3, 2));
    edtChaveAcessoCTe = ct.edit(u"edtChaveAcessoCTe"_s, campo("CHAVE_ACESSO"), u"Chave de Acesso"_s, at(5, 0, 1, 4));
    txt_data_emissao_cte = texto(ct, "txt_data_emissao_cte", "DATA_EMISSAO", at(7, 0));
    ct.stretchColumn(2);

    // The exits, the entries that remember a box's value, F3 on each box with a search.
    edt_fornecedor_cliente_ne->onEnter = [this](QWidget&) {
        cgc_anterior = edt_fornecedor_cliente_ne->text();
        result = QVariant();
    };
    edt_fornecedor_cliente_ne->onExit = [this](QWidget&) { edt_fornecedor_cliente_neExit(); };
    edt_numero_nota_ne->onEnter = [this](QWidget&) {
        result = QVariant();
        seq_anterior = edt_numero_nota_ne->text();
    };
    edt_numero_nota_ne->onExit = [this](QWidget&) { edt_numero_nota_neExit(); };
    edt_romaneio_ns->onEnter = [this](QWidget&) { rom_anterior = edt_romaneio_ns->text(); };
    edt_romaneio_ns->onExit = [this](QWidget&) { edt_romaneio_nsExit(); };
    edt_numero_nota_ns->onEnter = [this](QWidget&) { seq_anterior = edt_numero_nota_ns->text(); };
    edt_numero_nota_ns->onExit = [this](QWidget&) { edt_numero_nota_nsExit(false); };
    edtforn->onExit = [this](QWidget&) { edtfornExit(); };
    EDTnfp->onExit = [this](QWidget&) { EDTnfpExit(); };
    edtRecebimento->onExit = [this](QWidget&) { edtRecebimentoExit(); };
    DBLookupComboBox1->onChange = [this](QWidget&) { DBLookupComboBox1CloseUp(); };
    DBLookupComboBox1->onExit = [this](QWidget&) { DBLookupComboBox1CloseUp(); };
    DBEdit2->onEnter = [this](QWidget&) { vPecuaristaOld = le("CODIGO_ENTIDADE").toDouble(); };
    DBEdit2->onExit = [this](QWidget&) { DBEdit2Exit(); };
    DBEdit3->onExit = [this](QWidget&) { DBEdit3Exit(); };
    edtNumeroCTe->onEnter = [this](QWidget&) { seq_anterior = edtNumeroCTe->text(); };
    edtNumeroCTe->onExit = [this](QWidget&) { edtNumeroCTeExit(); };
    for (QWidget* w : std::initializer_list<QWidget*>{edtforn, EDTnfp, edtRecebimento, edtNumeroCTe, edt_romaneio_ns, edt_numero_nota_ns,
                                                      edt_fornecedor_cliente_ne, edt_numero_nota_ne, DBEdit2, DBEdit3})
        w->installEventFilter(this);

    ui.on(b_fornecedor_cliente_ne, [this] { b_fornecedor_cliente_neClick(); });
    ui.on(b_numero_nota_ne, [this] { b_numero_nota_neClick(); });
    ui.on(b_romaneio_ns, [this] { b_romaneio_nsClick(); });
    ui.on(b_numero_nota_ns, [this] { b_numero_nota_nsClick(); });
    ui.on(B_FORN, [this] { B_FORNClick(); });
    ui.on(BT_NFP, [this] { BT_NFPClick(); });
    ui.on(b_recebimento, [this] { b_recebimentoClick(); });
    ui.on(SpeedButton3, [this] { SpeedButton3Click(); });
    ui.on(SpeedButton12, [this] { SpeedButton12Click(); });
    ui.on(spbBuscaCTe, [this] { spbBuscaCTeClick(); });
    ui.on(pc_Notas, &QTabWidget::currentChanged, [this](int) {
        if (isVisible()) limparCampos();
    });
    FirstTabField = edt_fornecedor_cliente_ne;
    resize(620, 330);
}

platform::Query& TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::linha() { return detalhe_.DocumentosReferenciados(); }
platform::Query& TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::notaRow() { return detalhe_.NotaDocumentosReferenciados(); }

QVariant TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::le(const char* campo)
{
    platform::Field* f = linha().findField(QString::fromLatin1(campo));
    return f ? f->value() : QVariant();
}

// A column the row's list does not carry is left aside: the list shows what it selects, the
// window fills what there is.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::poe(const char* campo, const QVariant& valor)
{
    platform::Query& q = linha();
    platform::Field* f = q.findField(QString::fromLatin1(campo));
    if (!f) return;
    if (!q.editing()) q.edit();
    f->setValue(valor);
}

QString TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::tipoNota()
{
    platform::Field* f = notaRow().findField(u"TIPO_DOCUMENTOS_RELACIONADOS"_s);
    return f ? f->asString().trimmed() : QString();
}

QVariant TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::notaChave()
{
    return notaRow().field(u"SEQUENCIAL_NOTA_ENTRADA"_s).value();
}

// The note's party entity: its supplier's, else its customer's, else 0.
QVariant TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::entidadeParte()
{
    platform::Connection& banco = linha().database()->connection();
    return banco.scalar(uR"(SELECT /*PRG #1754*/ COALESCE(
                                (SELECT f.id_entidade FROM tulva_mat.fornecedor f
                                  WHERE CAST(:fornecedor AS numeric) > 0 AND f.codigo_fornecedor = CAST(:fornecedor AS numeric)),
                                (SELECT c.id_entidade FROM tulva_fin.cliente c
                                  WHERE CAST(:cliente AS numeric) > 0 AND c.codigo_cliente = CAST(:cliente AS numeric)), 0))"_s,
                        {{u"fornecedor"_s, notaRow().field(u"CODIGO_FORNECEDOR"_s).value()},
                         {u"cliente"_s, notaRow().field(u"CODIGO_CLIENTE"_s).value()}});
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::mostraPagina(QWidget* pagina, bool visivel)
{
    pc_Notas->setTabVisible(pc_Notas->indexOf(pagina), visivel);
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::Pesquisa(const QString& sql, const platform::Params& params, int coluna,
                                                                    int operador, int colunaPadrao, QVariant& resultado)
{
    resultado = QVariant();
    frame::F_PesquisaGlobal2->Open(sql, params, coluna, resultado, frame::pgWordSearch, operador, colunaPadrao);
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::FormShow()
{
    const QSignalBlocker bloqueio(pc_Notas);
    for (QWidget* p : {ts_nota_entrada, ts_nota_saida, TabNFP, TabNP, TabCTe}) mostraPagina(p, false);
    platform::Query& q = linha();
    const bool alterando = q.state() == platform::DatasetState::Edit;
    const auto vazio = [this](const char* c) { return platform::isNull(le(c)) || le(c).toDouble() == 0; };
    const auto trava = [](std::initializer_list<QWidget*> ws, bool habilita) {
        for (QWidget* w : ws) frame::HabilitaCampo(w, habilita);
    };
    romaneioPendente_.clear();
    if (alterando) {
        if (!vazio("ID_NOTA_FISCAL_PRODUTOR") && vazio("NOTA_SAIDA_RELACIONADA") && vazio("NOTA_ENTRADA_RELACIONADA")) {
            mostraPagina(TabNFP, true);
            pc_Notas->setCurrentWidget(TabNFP);
            B_Grava->setEnabled(true);
            B_Novo->setEnabled(true);
        } else if (!vazio("NOTA_SAIDA_RELACIONADA") && vazio("NOTA_ENTRADA_RELACIONADA")) {
            mostraPagina(ts_nota_saida, true);
            pc_Notas->setCurrentWidget(ts_nota_saida);
            B_Grava->setEnabled(false);
            B_Novo->setEnabled(false);
            trava({edt_romaneio_ns, edt_numero_nota_ns}, false);
            b_romaneio_ns->setEnabled(false);
            b_numero_nota_ns->setEnabled(false);
        } else if (!vazio("NOTA_ENTRADA_RELACIONADA") && vazio("NOTA_SAIDA_RELACIONADA")) {
            mostraPagina(ts_nota_entrada, true);
            pc_Notas->setCurrentWidget(ts_nota_entrada);
            B_Novo->setEnabled(false);
            trava({edt_fornecedor_cliente_ne, edt_numero_nota_ne}, false);
            b_fornecedor_cliente_ne->setEnabled(false);
            b_numero_nota_ne->setEnabled(false);
            nota_entrada_relacionada = le("NOTA_ENTRADA_RELACIONADA");
        } else if (tipoNota() == u"NP"_s) {
            mostraPagina(TabNP, true);
            pc_Notas->setCurrentWidget(TabNP);
            B_Grava->setEnabled(true);
            B_Novo->setEnabled(true);
        }
    } else {
        for (QWidget* p : {ts_nota_entrada, ts_nota_saida, TabNFP}) mostraPagina(p, true);
        B_Grava->setEnabled(true);
        B_Novo->setEnabled(true);
        trava({edt_romaneio_ns, edt_numero_nota_ns, edt_fornecedor_cliente_ne, edt_numero_nota_ne, DBEditValorRateio}, true);
        for (QPushButton* b : {b_romaneio_ns, b_numero_nota_ns, b_fornecedor_cliente_ne, b_numero_nota_ne}) b->setEnabled(true);
        for (const char* c : {"ID_NOTA_FISCAL_PRODUTOR", "NUMERO_DOCUMENTO", "SEQUENCIAL_ROMANEIO", "CODIGO_FORNECEDOR", "SERIE",
                              "CHAVE_ACESSO", "ESPECIE"})
            poe(c, QVariant());
        nota_entrada_relacionada = QVariant();
        nota_saida_relacionada = QVariant();
    }
    const QString tipo = tipoNota();
    const std::optional<PaginaDocumento> pagina = PaginaDoTipo(tipo);
    if (pagina) {
        QWidget* unica = *pagina == PaginaDocumento::NotaEntrada   ? ts_nota_entrada
                         : *pagina == PaginaDocumento::NotaSaida   ? ts_nota_saida
                         : *pagina == PaginaDocumento::RecebimentoGado ? TabNFP
                         : *pagina == PaginaDocumento::NotaProdutor ? TabNP
                                                                     : TabCTe;
        for (QWidget* p : {ts_nota_entrada, ts_nota_saida, TabNFP, TabNP, TabCTe}) mostraPagina(p, p == unica);
        pc_Notas->setCurrentWidget(unica);
    }
    if (pagina == PaginaDocumento::NotaEntrada) {
        platform::Field* rateio = notaRow().findField(u"RATEIO_MANUAL"_s);
        const bool manual = rateio && rateio->value().toInt() == 1;
        DBEditValorRateio->setVisible(manual);
        lblValorRateio->setVisible(manual);
    } else if (pagina == PaginaDocumento::NotaProdutor) {
        Q_modeloDocumentoFiscal->close();
        Q_modeloDocumentoFiscal->open();
        vPecuaristaOld = 0;
        if (q.state() == platform::DatasetState::Insert) {
            poe("DATA_EMISSAO", frame::DataServidor(q.database()->connection()).date());
            poe("NP_MODELO_DOCUMENTO_FISCAL", 4);
            poe("ESPECIE", u"NFP"_s);
            DBLookupComboBox1->reload();
            frame::HabilitaCampo(DBEdit10ChaveAcesso, false);
        } else {
            const bool nfe = le("ESPECIE").toString() == u"NFe"_s;
            frame::HabilitaCampo(DBEdit10ChaveAcesso, nfe);
            if (!q.editing()) q.edit();
        }
    }
    const auto foca = [](QWidget* pagina, QWidget* w, QTabWidget* abas) {
        if (abas->isTabVisible(abas->indexOf(pagina)) && w->isEnabled()) w->setFocus();
    };
    foca(ts_nota_entrada, edt_fornecedor_cliente_ne, pc_Notas);
    foca(ts_nota_saida, edt_romaneio_ns, pc_Notas);
    foca(TabNFP, edtforn, pc_Notas);
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::limparCampos()
{
    for (const char* c : {"ID_NOTA_FISCAL_PRODUTOR", "NUMERO_DOCUMENTO", "SEQUENCIAL_ROMANEIO", "CODIGO_FORNECEDOR", "SERIE",
                          "CHAVE_ACESSO", "ESPECIE", "ID_RECEBIMENTO_GADO", "DESCRICAO_FORNECEDOR", "DESCRICAO_NOTA", "VALOR_FRETE",
                          "CLIENTE_FORNECEDOR", "DATA_ENTRADA", "ID_CTE"})
        poe(c, QVariant());
    nota_entrada_relacionada = QVariant();
    nota_saida_relacionada = QVariant();
}

// --- Entry-note page -------------------------------------------------------------------------

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::b_fornecedor_cliente_neClick()
{
    edt_fornecedor_cliente_ne->setFocus();
    QVariant escolhido;
    Pesquisa(QString::fromUtf8(SqlParticipantesComNotas()), {}, 2, 1, 1, escolhido);
    if (platform::isNull(escolhido)) return;
    poe("CODIGO_FORNECEDOR", escolhido);
    edt_fornecedor_cliente_ne->reload();
    edt_fornecedor_cliente_neExit();
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edt_fornecedor_cliente_neExit()
{
    cgc_atual = edt_fornecedor_cliente_ne->text();
    if (cgc_atual == cgc_anterior) return;
    for (const char* c : {"CLIENTE_FORNECEDOR", "NUMERO_DOCUMENTO", "SERIE", "ESPECIE", "CHAVE_ACESSO", "DATA_ENTRADA"}) poe(c, QVariant());
    cgc_anterior = cgc_atual;
    if (cgc_atual.trimmed().isEmpty()) return;
    const QVariant nome = linha().database()->connection().scalar(
        uR"(SELECT /*PRG #1754*/ x.razao_social FROM (SELECT c.razao_social FROM tulva_fin.cliente c WHERE c.cgc = CAST(:cnpj AS varchar)
              UNION SELECT f.razao_social FROM tulva_mat.fornecedor f WHERE f.cgc = CAST(:cnpj AS varchar)) x ORDER BY 1 LIMIT 1)"_s,
        {{u"cnpj"_s, cgc_atual.trimmed()}});
    poe("CLIENTE_FORNECEDOR", nome);
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::b_numero_nota_neClick()
{
    QVariant escolhida;
    edt_numero_nota_ne->setFocus();
    seq_anterior = edt_numero_nota_ne->text();
    Pesquisa(QString::fromUtf8(kSqlNotasEntrada),
             {{u"cgc"_s, TextoOuNulo(edt_fornecedor_cliente_ne->text())}, {u"nota_entrada"_s, QVariant()},
              {u"sequencial_nota_entrada"_s, notaChave()}},
             5, 1, 1, escolhida);
    result = escolhida;
    if (platform::isNull(escolhida)) {
        poe("NUMERO_DOCUMENTO", QVariant());
        edt_numero_nota_ne->reload();
        return;
    }
    poe("NUMERO_DOCUMENTO", escolhida);
    edt_numero_nota_ne->reload();
    edt_numero_nota_neExit();
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edt_numero_nota_neExit()
{
    seq_atual = edt_numero_nota_ne->text();
    if (platform::isNull(result) && !seq_atual.trimmed().isEmpty()) {
        platform::Result r = linha().database()->connection().exec(
            QString::fromUtf8(kSqlNotasEntrada) + u" LIMIT 2"_s,
            {{u"cgc"_s, TextoOuNulo(edt_fornecedor_cliente_ne->text())}, {u"nota_entrada"_s, TextoOuNulo(seq_atual)},
             {u"sequencial_nota_entrada"_s, notaChave()}});
        // Several notes of that number: none is taken, the user picks it by the search.
        if (r.rowCount() > 1) {
            platform::Messages::padrao(TextoVariasNotasRelacionadas(false), QMessageBox::Information);
            seq_anterior.clear();
        } else if (r.rowCount() == 1) {
            result = r.value(0, u"Sequencial"_s);
        }
    }
    if (seq_atual == seq_anterior) return;
    nota_entrada_relacionada = result;
    if (platform::isNull(result)) {
        for (const char* c : {"SERIE", "ESPECIE", "CHAVE_ACESSO", "DATA_ENTRADA"}) poe(c, QVariant());
        return;
    }
    platform::Result n = linha().database()->connection().exec(QString::fromUtf8(kSqlNotaEntradaEscolhida), {{u"nota"_s, result}});
    if (n.rowCount() == 0) return;
    poe("CODIGO_FORNECEDOR", n.value(0, u"cgc"_s));
    poe("CLIENTE_FORNECEDOR", n.value(0, u"razao_social"_s));
    poe("NUMERO_DOCUMENTO", n.value(0, u"nota_entrada"_s));
    poe("SERIE", n.value(0, u"serie"_s));
    poe("ESPECIE", n.value(0, u"especie"_s));
    poe("CHAVE_ACESSO", n.value(0, u"chave_acesso"_s));
    poe("DATA_ENTRADA", n.value(0, u"data_entrada"_s));
    cgc_anterior = n.value(0, u"cgc"_s).toString();
    seq_anterior = n.value(0, u"nota_entrada"_s).toString();
    edt_fornecedor_cliente_ne->reload();
    edt_numero_nota_ne->reload();
}

// --- Outgoing-note page ----------------------------------------------------------------------

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::b_romaneio_nsClick()
{
    edt_romaneio_ns->setFocus();
    rom_anterior = edt_romaneio_ns->text();
    QVariant escolhido;
    Pesquisa(SqlRomaneios(), {{u"codigo_fornecedor"_s, notaRow().field(u"CODIGO_FORNECEDOR"_s).value()}}, 1, 1, 1, escolhido);
    poe("SEQUENCIAL_ROMANEIO", escolhido);
    edt_romaneio_ns->reload();
    if (!platform::isNull(escolhido)) edt_romaneio_nsExit();
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edt_romaneio_nsExit()
{
    rom_atual = edt_romaneio_ns->text();
    if (!rom_atual.trimmed().isEmpty()) {
        const QVariant ok = linha().database()->connection().scalar(
            SqlRomaneioDoFornecedor(), {{u"sequencial_romaneio"_s, rom_atual.trimmed()},
                                        {u"codigo_fornecedor"_s, notaRow().field(u"CODIGO_FORNECEDOR"_s).value()}});
        if (platform::isNull(ok)) {
            platform::Messages::padrao(TextoRomaneioInvalido(), QMessageBox::Critical);
            poe("SEQUENCIAL_ROMANEIO", QVariant());
            edt_romaneio_ns->reload();
            if (edt_romaneio_ns->isEnabled() && edt_romaneio_ns->isVisible()) edt_romaneio_ns->setFocus();
            throw platform::Abort();
        }
    }
    if (rom_atual != rom_anterior) {
        for (const char* c : {"NUMERO_DOCUMENTO", "SERIE", "ESPECIE"}) poe(c, QVariant());
        txt_numero_documento_ns->clear();
        nota_saida_relacionada = QVariant();
        rom_anterior = rom_atual;
    }
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::b_numero_nota_nsClick()
{
    edt_numero_nota_ns->setFocus();
    QVariant escolhida;
    Pesquisa(QString::fromUtf8(kSqlNotasSaida),
             {{u"sequencial_nota_entrada"_s, notaChave()}, {u"por_sequencial"_s, QVariant()}, {u"nota_saida"_s, QVariant()},
              {u"sequencial_romaneio"_s, TextoOuNulo(edt_romaneio_ns->text())},
              {u"codigo_fornecedor"_s, notaRow().field(u"CODIGO_FORNECEDOR"_s).value()}},
             6, 1, 1, escolhida);
    result = escolhida;
    edt_numero_nota_nsExit(true);
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edt_numero_nota_nsExit(bool daPesquisa)
{
    seq_atual = edt_numero_nota_ns->text();
    if (seq_atual == seq_anterior && !daPesquisa) return;
    if (!daPesquisa) result = TextoOuNulo(seq_atual);
    if (platform::isNull(result)) {
        for (const char* c : {"SERIE", "ESPECIE"}) poe(c, QVariant());
        txt_numero_documento_ns->clear();
        nota_saida_relacionada = QVariant();
        return;
    }
    platform::Result r = linha().database()->connection().exec(
        QString::fromUtf8(kSqlNotasSaida) + u" LIMIT 1"_s,
        {{u"sequencial_nota_entrada"_s, notaChave()}, {u"por_sequencial"_s, daPesquisa ? 1 : 0}, {u"nota_saida"_s, result},
         {u"sequencial_romaneio"_s, TextoOuNulo(edt_romaneio_ns->text())},
         {u"codigo_fornecedor"_s, notaRow().field(u"CODIGO_FORNECEDOR"_s).value()}});
    if (r.rowCount() == 0) return;
    nota_saida_relacionada = r.value(0, u"Sequencial"_s);
    poe("SEQUENCIAL_ROMANEIO", r.value(0, u"Romaneio"_s));
    poe("NUMERO_DOCUMENTO", r.value(0, u"Número Documento"_s));
    poe("SERIE", r.value(0, u"Série"_s));
    poe("ESPECIE", r.value(0, u"Espécie"_s));
    poe("CHAVE_ACESSO", r.value(0, u"Chave"_s));
    txt_numero_documento_ns->setText(r.value(0, u"Cliente"_s).toString());
    seq_anterior = r.value(0, u"Número Documento"_s).toString();
    rom_anterior = r.value(0, u"Romaneio"_s).toString();
    edt_romaneio_ns->reload();
    edt_numero_nota_ns->reload();
}

// --- Cattle-reception page -------------------------------------------------------------------

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::B_FORNClick()
{
    edtforn->setFocus();
    QVariant escolhido;
    Pesquisa(QString::fromUtf8(kSqlFornecedores), {}, 1, 1, 1, escolhido);
    poe("CODIGO_FORNECEDOR", escolhido);
    edtforn->reload();
    edtfornExit();
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edtfornExit()
{
    const QString codigo = edtforn->text().trimmed();
    if (!codigo.isEmpty() && codigo != u"0"_s) {
        poe("DESCRICAO_FORNECEDOR", frame::BuscaValor(linha().database()->connection(), u"tulva_mat.fornecedor"_s, u"razao_social"_s,
                                                      u"codigo_fornecedor"_s, codigo));
    } else {
        poe("CODIGO_FORNECEDOR", u"0"_s);
        poe("DESCRICAO_FORNECEDOR", u"<Todos>"_s);
        edtforn->reload();
    }
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::BT_NFPClick()
{
    EDTnfp->setFocus();
    QVariant fornecedor = TextoOuNulo(edtforn->text());
    if (platform::isNull(fornecedor)) fornecedor = 0;
    QVariant escolhida;
    Pesquisa(QString::fromUtf8(kSqlNotasProdutor),
             {{u"fornecedor"_s, fornecedor}, {u"recebimento"_s, TextoOuNulo(edtRecebimento->text())}}, 1, 1, 1, escolhida);
    poe("ID_NOTA_FISCAL_PRODUTOR", escolhida);
    EDTnfp->reload();
    EDTnfpExit();
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::EDTnfpExit()
{
    const QVariant id = TextoOuNulo(EDTnfp->text());
    if (platform::isNull(id)) return;
    platform::Result r =
        linha().database()->connection().exec(QString::fromUtf8(kSqlNotaProdutorEscolhida), {{u"id_nota_fiscal_produtor"_s, id}});
    if (r.rowCount() == 0) return;
    poe("ID_NOTA_FISCAL_PRODUTOR", r.value(0, u"id_nota_fiscal_produtor"_s));
    poe("DESCRICAO_NOTA", r.value(0, u"numero_nota_fiscal_produtor"_s).toString() + u" - "_s
                              + r.value(0, u"data_emissao"_s).toDate().toString(u"dd/MM/yyyy"_s));
    poe("SERIE", r.value(0, u"serie"_s));
    edtSerie->setEnabled(false);
    poe("VALOR_TOTAL", r.value(0, u"valor_frete"_s));
    poe("VALOR_FRETE", r.value(0, u"valor_frete"_s));
    Editvalor->setEnabled(false);
    if (edtRecebimento->text().trimmed().isEmpty()) poe("ID_RECEBIMENTO_GADO", r.value(0, u"id_recebimento_gado"_s));
    b_recebimento->setEnabled(false);
    edtRecebimento->reload();
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::b_recebimentoClick()
{
    edtRecebimento->setFocus();
    QVariant escolhido;
    Pesquisa(QString::fromUtf8(kSqlRecebimentos), {{u"nota_produtor"_s, TextoOuNulo(EDTnfp->text())}}, 1, 1, 1, escolhido);
    poe("ID_RECEBIMENTO_GADO", escolhido);
    edtRecebimento->reload();
    edtRecebimentoExit();
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edtRecebimentoExit()
{
    const QVariant id = TextoOuNulo(edtRecebimento->text());
    if (platform::isNull(id)) return;
    poe("VALOR_FRETE", frame::BuscaValor(linha().database()->connection(), u"tulva_pec.recebimento_gado"_s, u"valor_frete"_s,
                                         u"id_recebimento_gado"_s, id));
}

// --- Producer-note page ----------------------------------------------------------------------

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::DBLookupComboBox1CloseUp()
{
    const QVariant modelo = DBLookupComboBox1->keyValue();
    const std::optional<int> m = platform::isNull(modelo) ? std::nullopt : std::optional<int>(modelo.toInt());
    const bool nfe = m == 5;
    if (!nfe) poe("CHAVE_ACESSO", QVariant());
    poe("ESPECIE", EspeciePorModelo(m));
    DBComboBox1->reload();
    DBEdit10ChaveAcesso->reload();
    frame::HabilitaCampo(DBEdit10ChaveAcesso, nfe);
    if (nfe && DBEdit10ChaveAcesso->isVisible()) DBEdit10ChaveAcesso->setFocus();
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::SpeedButton3Click()
{
    DBEdit2->setFocus();
    QVariant escolhido;
    Pesquisa(QString::fromUtf8(kSqlPecuaristas), {}, 1, 3, 2, escolhido);
    if (platform::isNull(escolhido)) return;
    poe("CODIGO_ENTIDADE", escolhido);
    DBEdit2->reload();
    DBEdit2Exit();
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::DBEdit2Exit()
{
    const QVariant codigo = TextoOuNulo(DBEdit2->text());
    if (platform::isNull(codigo) || codigo.toDouble() == 0) {
        poe("CLIENTE_FORNECEDOR", QVariant());
        return;
    }
    platform::Result r = linha().database()->connection().exec(QString::fromUtf8(kSqlPecuarista), {{u"codigo_entidade"_s, codigo}});
    if (r.rowCount() > 0) {
        poe("CLIENTE_FORNECEDOR", r.value(0, u"nome"_s));
        poe("NP_ID_ENTIDADE", r.value(0, u"id_entidade"_s));
    } else {
        platform::Messages::padrao(u"O Código selecionado não é um pecuarista válido! "_s, QMessageBox::Information);
        DBEdit2->setFocus();
        poe("CLIENTE_FORNECEDOR", QVariant());
    }
    if (linha().state() == platform::DatasetState::Insert && codigo.toDouble() != vPecuaristaOld) {
        const QVariant propriedade = r.rowCount() > 0 ? r.value(0, u"id_propriedade_rural"_s) : QVariant();
        if (!platform::isNull(propriedade)) {
            poe("NP_ID_PROPRIEDADE_RURAL", propriedade);
            poe("DESC_PROPRIEDADE_RURAL", frame::BuscaValor(linha().database()->connection(), u"tulva_pec.propriedade_rural"_s,
                                                            u"descricao"_s, u"id_propriedade_rural"_s, propriedade));
        } else {
            platform::Messages::padrao(u"Não existe Propriedade Rural cadastrada para o Pecuarista! "_s, QMessageBox::Information);
            DBEdit2->setFocus();
            poe("CLIENTE_FORNECEDOR", QVariant());
            poe("DESC_PROPRIEDADE_RURAL", QVariant());
            poe("NP_ID_PROPRIEDADE_RURAL", QVariant());
        }
        vPecuaristaOld = codigo.toDouble();
        DBEdit3->reload();
    }
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::SpeedButton12Click()
{
    DBEdit3->setFocus();
    QVariant escolhida;
    Pesquisa(QString::fromUtf8(kSqlPropriedades), {{u"id_entidade"_s, le("NP_ID_ENTIDADE")}}, 1, 3, 2, escolhida);
    if (platform::isNull(escolhida)) return;
    poe("NP_ID_PROPRIEDADE_RURAL", escolhida);
    DBEdit3->reload();
    DBEdit3Exit();
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::DBEdit3Exit()
{
    const QVariant id = TextoOuNulo(DBEdit3->text());
    if (platform::isNull(id)) return;
    poe("DESC_PROPRIEDADE_RURAL",
        linha().database()->connection().scalar(
            uR"(SELECT /*PRG #1754*/ p.descricao FROM tulva_pec.propriedade_rural p
                 WHERE p.id_propriedade_rural = CAST(:id AS numeric) AND p.id_entidade = CAST(:entidade AS numeric))"_s,
            {{u"id"_s, id}, {u"entidade"_s, le("NP_ID_ENTIDADE")}}));
}

// --- CT-e page -------------------------------------------------------------------------------

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::spbBuscaCTeClick()
{
    edtNumeroCTe->setFocus();
    seq_anterior = edtNumeroCTe->text();
    QVariant escolhido;
    Pesquisa(QString::fromUtf8(kSqlCTes), {{u"entidade"_s, entidadeParte()}, {u"id_cte"_s, QVariant()}, {u"seq_nota_entrada"_s, notaChave()}},
             1, 1, 1, escolhido);
    poe("ID_CTE", escolhido);
    edtNumeroCTe->reload();
    edtNumeroCTeExit();
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edtNumeroCTeExit()
{
    seq_atual = edtNumeroCTe->text();
    if (seq_atual == seq_anterior) return;
    seq_anterior = seq_atual;
    if (seq_atual.trimmed().isEmpty()) {
        for (const char* c : {"SERIE", "ESPECIE", "CHAVE_ACESSO", "DATA_EMISSAO", "TIPO"}) poe(c, QVariant());
        return;
    }
    platform::Result r = linha().database()->connection().exec(
        QString::fromUtf8(kSqlCTes),
        {{u"entidade"_s, entidadeParte()}, {u"id_cte"_s, seq_atual.trimmed()}, {u"seq_nota_entrada"_s, notaChave()}});
    if (r.rowCount() == 0) return;
    poe("CLIENTE_FORNECEDOR", r.value(0, u"Fornecedor/Cliente"_s));
    poe("NUMERO_DOCUMENTO", r.value(0, u"Número Documento"_s));
    poe("SERIE", r.value(0, u"Série"_s));
    poe("ESPECIE", r.value(0, u"Espécie"_s));
    poe("CHAVE_ACESSO", r.value(0, u"Chave Acesso"_s));
    poe("DATA_EMISSAO", r.value(0, u"Data Emissão"_s));
    poe("TIPO", u"C"_s);
}

// --- Saving ----------------------------------------------------------------------------------

bool TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::verificaRomaneioRelacionado(const QVariant&, const QVariant&)
{
    return true;
}

bool TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::ChecaAntesDeGravar()
{
    romaneioPendente_.clear();
    platform::Query& q = linha();
    QWidget* atual = pc_Notas->currentWidget();
    LinhaDocumento l;
    l.pagina = atual == ts_nota_entrada ? PaginaDocumento::NotaEntrada
               : atual == ts_nota_saida ? PaginaDocumento::NotaSaida
               : atual == TabNFP        ? PaginaDocumento::RecebimentoGado
               : atual == TabNP         ? PaginaDocumento::NotaProdutor
                                        : PaginaDocumento::CTe;
    l.inserindo = q.state() == platform::DatasetState::Insert;
    l.notaEntrada = Chave(notaChave()).value_or(0);
    l.tipoDocumentos = tipoNota();
    platform::Field* rateio = notaRow().findField(u"RATEIO_MANUAL"_s);
    l.rateioManual = rateio && rateio->value().toInt() == 1;
    l.valorTotalNota = notaRow().field(u"VALOR_TOTAL"_s).value().toDouble();
    l.numeroCTe = edtNumeroCTe->text().trimmed();
    l.numeroEntrada = edt_numero_nota_ne->text().trimmed();
    l.romaneio = edt_romaneio_ns->text().trimmed();
    l.numeroSaida = edt_numero_nota_ns->text().trimmed();
    l.notaEntradaEscolhida = Chave(nota_entrada_relacionada);
    l.notaSaidaEscolhida = Chave(nota_saida_relacionada);
    l.tipo = le("TIPO").toString();
    l.idNotaFiscalProdutor = Chave(le("ID_NOTA_FISCAL_PRODUTOR"));
    l.valorRateio = le("VALOR_RATEIO").toDouble();
    l.modelo = platform::isNull(le("NP_MODELO_DOCUMENTO_FISCAL")) ? std::nullopt
                                                                  : std::optional<int>(le("NP_MODELO_DOCUMENTO_FISCAL").toInt());
    l.especie = le("ESPECIE").toString();
    l.numeroDocumento = le("NUMERO_DOCUMENTO").toString();
    l.serie = le("SERIE").toString();
    l.chaveAcesso = le("CHAVE_ACESSO").toString().trimmed();
    l.codigoEntidade = Chave(le("CODIGO_ENTIDADE"));
    l.idPropriedade = Chave(le("NP_ID_PROPRIEDADE_RURAL"));
    if (!AdrockDBDateTimeEdit2->isBlank()) l.dataEmissao = AdrockDBDateTimeEdit2->date();

    FatosDocumento f;
    if (PrecisaResolverNota(l)) {
        // The typed number names its note by sequencial_nota, which tells the user when it cannot.
        const double chave = detalhe_.NotaDigitadaReferenciada(l.pagina == PaginaDocumento::NotaSaida);
        f.notaResolvida = qlonglong(chave);
        if (chave == -1) return false;
    }
    const bool entrada = l.pagina == PaginaDocumento::NotaEntrada;
    const std::optional<qlonglong> relacionada = entrada ? (l.notaEntradaEscolhida ? l.notaEntradaEscolhida : f.notaResolvida)
                                                         : (l.notaSaidaEscolhida ? l.notaSaidaEscolhida : f.notaResolvida);
    if (SoRomaneio(l) ? !verificaRomaneioRelacionado(QVariant(), l.romaneio)
                      : l.pagina == PaginaDocumento::NotaSaida
                            && !verificaRomaneioRelacionado(relacionada ? QVariant(*relacionada) : QVariant(), {}))
        return false;
    f = LeFatosDocumento(q.database()->connection(), l, f.notaResolvida, l.inserindo ? QVariant() : le("ID_NOTA_ENTRADA_DOCUMENTOS"));

    const ResultadoDocumento r = ChecaDocumento(l, f);
    if (std::holds_alternative<std::monostate>(r)) return false;
    if (const auto* recusa = std::get_if<frame::Recusa>(&r)) frame::MostraRecusa(this, *recusa);
    const DocumentoCompleto& d = std::get<DocumentoCompleto>(r);
    poe("SEQUENCIAL_NOTA_ENTRADA", d.notaEntrada);
    poe("TIPO", d.tipo);
    if (d.tipo == u"E"_s) {
        nota_entrada_relacionada = QVariant(*d.notaEntradaRelacionada);
        if (l.inserindo) poe("NOTA_ENTRADA_RELACIONADA", nota_entrada_relacionada);
        poe("NOTA_SAIDA_RELACIONADA", 0);
    } else if (d.tipo == u"S"_s && !d.descartaLinha) {
        nota_saida_relacionada = QVariant(*d.notaSaidaRelacionada);
        poe("NOTA_SAIDA_RELACIONADA", nota_saida_relacionada);
        poe("NOTA_ENTRADA_RELACIONADA", 0);
    } else if (d.tipo == u"R"_s) {
        for (const char* c : {"NOTA_ENTRADA_RELACIONADA", "NOTA_SAIDA_RELACIONADA"}) poe(c, 0);
    }
    if (d.limpaProdutor) {
        poe("NP_ID_PROPRIEDADE_RURAL", QVariant());
        poe("NP_MODELO_DOCUMENTO_FISCAL", QVariant());
    }
    romaneioPendente_ = d.romaneio;
    return true;
}

bool TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::GravaDocumento()
{
    ExecutaOnExit();
    if (!ChecaAntesDeGravar()) return false;
    platform::Connection& banco = linha().database()->connection();
    const QVariant nota = notaChave();
    const bool saidas = tipoNota() == u"NS"_s;
    // For kind "NS" the rows of no outgoing note are taken away inside the save's unit.
    const auto removePendentes = [&banco, nota, saidas] {
        if (saidas) banco.exec(QString::fromUtf8(kSqlRemovePendentes), {{u"nota"_s, nota}});
    };
    if (!romaneioPendente_.empty()) {
        // A typed romaneio: its notes' rows in one unit, the window's own row discarded, never
        // stored; a failure leaves the row as typed.
        std::vector<qlonglong> notas, romaneios;
        for (const LinhaRomaneio& r : romaneioPendente_) {
            notas.push_back(r.notaSaida);
            romaneios.push_back(r.romaneio);
        }
        platform::Transaction unidade(banco);
        banco.exec(QString::fromUtf8(kSqlInsereRomaneio),
                   {{u"nota"_s, nota}, {u"notas"_s, ArrayTexto(notas)}, {u"romaneios"_s, ArrayTexto(romaneios)}});
        removePendentes();
        unidade.commit();
        romaneioPendente_.clear();
        linha().cancel();
        return true;
    }
    OnCommit = [removePendentes](int operacao) {
        if (operacao == 0) removePendentes();
    };
    struct Limpa {
        std::function<void(int)>& passo;
        ~Limpa() { passo = nullptr; }
    } limpa{OnCommit};
    Grava();
    return true;
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::B_GravaClick()
{
    if (GravaDocumento()) close();
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::B_NovoClick()
{
    for (auto [pagina, w] : {std::pair<QWidget*, QWidget*>{ts_nota_entrada, edt_fornecedor_cliente_ne}, {ts_nota_saida, edt_romaneio_ns},
                             {TabNFP, edtforn}})
        if (pc_Notas->isTabVisible(pc_Notas->indexOf(pagina)) && w->isEnabled()) w->setFocus();
    if (!GravaDocumento()) return;
    Novo();
    ExecutaFormShow();
}

bool TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(event);
        if (tecla->key() == Qt::Key_F3 && tecla->modifiers() == Qt::NoModifier) {
            const std::pair<QObject*, QPushButton*> pares[] = {
                {edtforn, B_FORN}, {EDTnfp, BT_NFP}, {edtRecebimento, b_recebimento}, {edtNumeroCTe, spbBuscaCTe},
                {edt_romaneio_ns, b_romaneio_ns}, {edt_numero_nota_ns, b_numero_nota_ns},
                {edt_fornecedor_cliente_ne, b_fornecedor_cliente_ne}, {edt_numero_nota_ne, b_numero_nota_ne},
                {DBEdit2, SpeedButton3}, {DBEdit3, SpeedButton12}};
            for (const auto& [caixa, botao] : pares) {
                if (watched == caixa) {
                    botao->click();
                    return true;
                }
            }
        }
    }
    return TF_DetailGrid5::eventFilter(watched, event);
}

} // namespace tulva::entry_notes::subforms
