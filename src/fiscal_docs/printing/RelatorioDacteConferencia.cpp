// The conference DACTE of the CT-e in selection key 5 (or 25: manual categories).
#include "fiscal_docs/printing/RelatorioDacteConferencia.h"
#include "fiscal_docs/printing/LinhasConferencia.h"

namespace tulva::fiscal_docs::printing {

namespace {

// One row a CT-e and driver; GRUPO numbers the rows, the report's pages.
const char* const kSqlCTe = R"(
    SELECT c.id_cte, row_number() OVER (ORDER BY c.id_cte, m.nome, m.cpf) AS grupo,
           c.numero_documento, c.serie, c.chave_acesso, c.situacao,
           e.razao_social AS razao_social_empresa, tulva.formata_cnpj(tulva.so_numero(e.cgc)) AS cnpj_empresa,
           CASE c.tipo_cte WHEN 0 THEN 'CT-e Normal' WHEN 1 THEN 'Complemento de Valores' WHEN 2 THEN 'Anulação de Valores'
                           WHEN 3 THEN 'Substitutivo' END AS descricao_tipo_cte,
           CASE c.tipo_servico WHEN 0 THEN 'Normal' WHEN 1 THEN 'Subcontratação' WHEN 2 THEN 'Redespacho'
                               WHEN 3 THEN 'Redespacho Intermediário' WHEN 4 THEN 'Vinculado ao Multimodal' END
             AS descricao_tipo_servico,
           CASE c.tomador_papel WHEN 0 THEN 'Remetente' WHEN 1 THEN 'Destinatário' WHEN 2 THEN 'Outros' END AS descricao_tomador,
           CASE c.forma_pagamento WHEN 0 THEN 'PAGO' WHEN 1 THEN 'A PAGAR' ELSE 'OUTROS' END AS descricao_pagamento,
           c.cfop, coalesce(c.valor_prest_servico_total, 0) AS valor_prest_servico_total,
           concat_ws(' - ', c.numero_protocolo, to_char(c.data_autorizacao, 'DD/MM/YYYY HH24:MI:SS')) AS protocolo,
           rem.nome AS rem_nome, dest.nome AS dest_nome, m.nome AS motorista_nome, m.cpf AS motorista_cpf
      FROM tulva_fis.cte c
      JOIN tulva_fis.cte_motorista m ON m.id_cte = c.id_cte
      LEFT JOIN tulva_fis.empresa e ON e.codigo_empresa = c.codigo_empresa
      LEFT JOIN tulva_ven.entidade rem ON rem.id_entidade = c.id_entidade_rem
      LEFT JOIN tulva_ven.entidade dest ON dest.id_entidade = c.id_entidade_dest
     WHERE c.id_cte IN (SELECT numero FROM tulva.clausula_in WHERE chave = :chave)
     ORDER BY grupo)";

// A document with a key: "CHAVE: " key " NF " its number (characters 26-34); without: "NF "
// series "/" number and the withdrawal CNPJ.
const char* const kSqlDocumentos = R"(
    SELECT d.id_cte,
           CASE WHEN coalesce(d.nfe_chave_acesso, '') <> ''
                THEN 'NFe  CHAVE: ' || d.nfe_chave_acesso || ' NF ' || substr(d.nfe_chave_acesso, 26, 9)
                ELSE 'NF  ' || concat(d.serie, '/', d.numero) || '  CNPJ: ' || coalesce(d.retirada_cnpj, '') END AS linha
      FROM tulva_fis.cte_documento d
     WHERE d.id_cte IN (SELECT numero FROM tulva.clausula_in WHERE chave = :chave)
     ORDER BY d.id_cte, d.id_cte_documento)";

const char* const kSqlVeiculos = R"(
    SELECT DISTINCT v.id_cte, v.tipo_rodado, v.placa,
           concat_ws('  ', CASE WHEN v.tipo_rodado = '00' THEN 'Reboque' ELSE 'Tração' END,
                     CASE v.tipo_rodado WHEN '00' THEN 'Não Aplicável' WHEN '01' THEN 'Truck' WHEN '02' THEN 'Toco'
                                        WHEN '03' THEN 'Cavalo Mecânico' WHEN '04' THEN 'VAN' WHEN '05' THEN 'Utilitário'
                                        WHEN '06' THEN 'Outros' END,
                     v.placa, v.uf, v.rntrc_proprietario) AS linha
      FROM tulva_fis.cte_veiculo v
     WHERE v.id_cte IN (SELECT numero FROM tulva.clausula_in WHERE chave = :chave)
     ORDER BY v.id_cte, v.tipo_rodado DESC, v.placa)";

// The components, then "TARIFA": their total over the cargo's quantity (unit "01" in tonnes, the
// kilograms divided by 1,000; "02" as counted); none without a quantity.
const char* const kSqlServicos = R"(
    SELECT s.id_cte, s.ordem, s.nome, s.valor FROM (
      SELECT k.id_cte, 0 AS ordem, k.nome, k.valor FROM tulva_fis.cte_componente k
       WHERE k.id_cte IN (SELECT numero FROM tulva.clausula_in WHERE chave = :chave)
      UNION ALL
      SELECT k.id_cte, 1, 'TARIFA',
             round(sum(k.valor) / CASE g.unidade WHEN '01' THEN g.quantidade / 1000 ELSE g.quantidade END, 2)
        FROM tulva_fis.cte_componente k
        JOIN LATERAL (SELECT unidade, quantidade FROM tulva_fis.cte_carga g WHERE g.id_cte = k.id_cte LIMIT 1) g ON true
       WHERE k.id_cte IN (SELECT numero FROM tulva.clausula_in WHERE chave = :chave)
         AND g.unidade IN ('01', '02') AND g.quantidade > 0
       GROUP BY k.id_cte, g.unidade, g.quantidade) s
     ORDER BY s.id_cte, s.ordem, s.nome)";

QHash<qint64, QString> Textos(platform::Connection& banco, const char* sql, int chave,
                              const std::function<QString(const platform::Result&, int)>& linha)
{
    QHash<qint64, QString> textos;
    const platform::Result r = banco.exec(QString::fromUtf8(sql), {{QStringLiteral("chave"), chave}});
    for (int i = 0; i < r.rowCount(); ++i) {
        QString& t = textos[r.value(i, 0).toLongLong()];
        if (!t.isEmpty()) t += u'\n';
        t += linha(r, i);
    }
    return textos;
}

} // namespace

int& ContadorPaginasDacte()
{
    static int contador = 0;
    return contador;
}

RelatorioDacteConferencia::~RelatorioDacteConferencia() = default;

RelatorioDacteConferencia::RelatorioDacteConferencia(platform::Connection& banco, bool manual)
{
    const int chave = manual ? 25 : 5;
    const platform::Result r = banco.exec(QString::fromUtf8(kSqlCTe), {{QStringLiteral("chave"), chave}});
    linhas_ = r.rowCount();
    const auto coluna = [](const char* nome) {
        return [nome](const platform::Result& t, int i) { return t.value(i, QString::fromLatin1(nome)).toString(); };
    };
    documentos_ = Textos(banco, kSqlDocumentos, chave, coluna("linha"));
    veiculos_ = Textos(banco, kSqlVeiculos, chave, coluna("linha"));
    servicos_ = Textos(banco, kSqlServicos, chave, [](const platform::Result& t, int i) {
        return t.value(i, QStringLiteral("nome")).toString() + QStringLiteral("  ") + DinheiroConferencia(t.value(i, QStringLiteral("valor")));
    });
    // No item rows: an empty item set keeps one row a CT-e and driver.
    dados_ = std::make_unique<LinhasConferencia>(r, banco.exec(QStringLiteral("SELECT NULL::numeric AS sem_itens WHERE false")));
    data = dados_.get();
    printIfEmpty = false;
    title = manual ? QStringLiteral("DACTE - Conferência (categorias manuais)") : QStringLiteral("DACTE - Conferência");
    marginTop = marginBottom = marginLeft = marginRight = 8;

    const platform::ReportFont normal{QStringLiteral("Arial"), 8};
    const platform::ReportFont negrito{QStringLiteral("Arial"), 8, true};
    const platform::ReportFont grande{QStringLiteral("Arial"), 11, true};
    const double w = contentWidth();
    LinhasConferencia* dados = dados_.get();
    const auto texto = [dados](const QHash<qint64, QString>* textos) {
        return [textos, dados] { return textos->value(dados->value(QStringLiteral("ID_CTE")).toLongLong()); };
    };

    platform::ReportGroup& pagina = addGroup(QStringLiteral("GRUPO"));
    pagina.newPage = true;
    platform::ReportBand& h = pagina.header;
    h.height = 150;
    h.beforePrint = [] {
        ++ContadorPaginasDacte();
        return true;
    };
    h.rectangle(0, 0, w, 26);
    h.field(2, 1, 120, 6, QStringLiteral("RAZAO_SOCIAL_EMPRESA"), grande);
    h.field(2, 8, 120, 5, QStringLiteral("CNPJ_EMPRESA"), normal).text = QStringLiteral("CNPJ: ");
    h.field(2, 13, 120, 5, QStringLiteral("CHAVE_ACESSO"), normal).text = QStringLiteral("Chave de acesso: ");
    h.field(2, 18, 120, 5, QStringLiteral("PROTOCOLO"), normal).text = QStringLiteral("Protocolo: ");
    h.label(126, 1, 40, 6, QStringLiteral("DACTE"), grande);
    h.label(126, 8, 40, 5, QStringLiteral("Documento para Conferência"), negrito);
    h.field(126, 13, 40, 5, QStringLiteral("NUMERO_DOCUMENTO"), normal).text = QStringLiteral("Número: ");
    h.field(126, 18, 40, 5, QStringLiteral("SERIE"), normal).text = QStringLiteral("Série: ");
    platform::ReportElement& rotulo = h.label(170, 1, w - 170, 5, {}, normal, Qt::AlignRight);
    rotulo.name = QStringLiteral("ppLabelPagina");
    rotulo.compute = [] { return QStringLiteral("1/") + QString::number(ContadorPaginasDacte()); };
    h.field(2, 28, 90, 5, QStringLiteral("DESCRICAO_TIPO_CTE"), normal).text = QStringLiteral("Tipo do CT-e: ");
    h.field(95, 28, w - 97, 5, QStringLiteral("DESCRICAO_TIPO_SERVICO"), normal).text = QStringLiteral("Tipo do serviço: ");
    h.field(2, 33, 90, 5, QStringLiteral("DESCRICAO_TOMADOR"), normal).text = QStringLiteral("Tomador: ");
    h.field(95, 33, w - 97, 5, QStringLiteral("DESCRICAO_PAGAMENTO"), normal).text = QStringLiteral("Pagamento: ");
    h.field(2, 38, 90, 5, QStringLiteral("REM_NOME"), normal).text = QStringLiteral("Remetente: ");
    h.field(95, 38, w - 97, 5, QStringLiteral("DEST_NOME"), normal).text = QStringLiteral("Destinatário: ");
    h.field(2, 43, 90, 5, QStringLiteral("CFOP"), normal).text = QStringLiteral("CFOP: ");
    platform::ReportElement& total = h.field(95, 43, w - 97, 5, QStringLiteral("VALOR_PREST_SERVICO_TOTAL"), normal);
    total.text = QStringLiteral("Valor total da prestação: ");
    total.format = DinheiroConferencia;
    h.field(2, 48, 90, 5, QStringLiteral("MOTORISTA_NOME"), normal).text = QStringLiteral("Motorista: ");
    h.field(95, 48, w - 97, 5, QStringLiteral("MOTORISTA_CPF"), normal).text = QStringLiteral("CPF: ");
    const struct {
        const char* titulo;
        const QHash<qint64, QString>* textos;
        double topo, altura;
    } quadros[] = {{"Documentos Originários", &documentos_, 55, 36},
                   {"Veículos", &veiculos_, 93, 22},
                   {"Componentes do Valor da Prestação", &servicos_, 117, 30}};
    for (const auto& q : quadros) {
        h.label(0, q.topo, w, 5, QString::fromUtf8(q.titulo), negrito);
        h.rectangle(0, q.topo + 5, w, q.altura - 5);
        platform::ReportElement& e = h.label(2, q.topo + 6, w - 4, q.altura - 7, {}, normal);
        e.wordWrap = true;
        e.compute = texto(q.textos);
    }
}

} // namespace tulva::fiscal_docs::printing
