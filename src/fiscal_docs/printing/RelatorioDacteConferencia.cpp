// The conference DACTE of the CT-e in selection key 5 (or 25: manual categories).
#include "fiscal_docs/printing/RelatorioDacteConferencia.h"
#include "fiscal_docs/printing/LinhasConferencia.h"
#include "frame/Rotinas.h"

namespace tulva::fiscal_docs::printing {

namespace {

// One row a CT-e and driver; GRUPO numbers the rows, the report's pages. The taker's data is the
// sender's (TOMADOR_PAPEL 0), the recipient's (1 and 3) or the taker's own columns; its CEP, city,
// state and country are the sender's or recipient's for 0 and 1 only. The insurance and the cargo
// are the first rows among the report's CT-e (the cargo of a normal or substitute CT-e).
const char* const kSqlCTe = R"(
    WITH k AS (SELECT numero AS id_cte FROM tulva.clausula_in WHERE chave = :chave),
    seguro AS (
      SELECT s.responsavel_seguro, s.nome_seguradora, s.numero_apolice, s.numero_averbacao
        FROM tulva_fis.cte_seguro s
       WHERE s.id_cte IN (SELECT id_cte FROM k)
       ORDER BY s.id_cte, s.id_cte_seguro LIMIT 1),
    carga AS (
      SELECT g.tipo_medida, g.quantidade
        FROM tulva_fis.cte_carga g JOIN tulva_fis.cte c ON c.id_cte = g.id_cte
       WHERE g.id_cte IN (SELECT id_cte FROM k) AND c.tipo_cte IN (0, 3)
       ORDER BY g.id_cte, g.id_cte_carga NULLS LAST LIMIT 1)
    SELECT c.id_cte, c.id_cte AS id_nota_fiscal, row_number() OVER (ORDER BY c.id_cte, m.nome, m.cpf) AS grupo,
           c.numero_documento, c.serie, c.chave_acesso, c.situacao,
           substr(tulva_fis_pkg_cte.descricao_situacao(c.situacao), 1, 100) AS situacao_nota,
           substr(tulva_fis_pkg_cte.descricao_forma_emissao(c.forma_emissao), 1, 100) AS modo,
           e.razao_social AS razao_social_empresa, tulva.formata_cnpj(tulva.so_numero(e.cgc)) AS cnpj_empresa,
           e.fone AS fone_empresa, e.cep AS cep_empresa,
           concat(e.endereco, ',', e.bairro, ', ', e.cidade, '-', e.uf) AS logradouro_empresa,
           emit.nome AS emit_nome, tulva.formata_cnpj(emit.cpf_cnpj) AS emit_cnpj, emit.rg_inscricao AS emit_ie,
           CASE c.tipo_cte WHEN 0 THEN 'CT-e Normal' WHEN 1 THEN 'Complemento de Valores' WHEN 2 THEN 'Anulação de Valores'
                           WHEN 3 THEN 'Substitutivo' END AS descricao_tipo_cte,
           CASE c.tipo_servico WHEN 0 THEN 'Normal' WHEN 1 THEN 'Subcontratação' WHEN 2 THEN 'Redespacho'
                               WHEN 3 THEN 'Redespacho Intermediário' WHEN 4 THEN 'Vinculado ao Multimodal' END
             AS descricao_tipo_servico,
           CASE c.tomador_papel WHEN 0 THEN 'Remetente' WHEN 1 THEN 'Destinatário' WHEN 2 THEN 'Outros' END AS descricao_tomador,
           CASE c.forma_pagamento WHEN 0 THEN 'PAGO' WHEN 1 THEN 'A PAGAR' ELSE 'OUTROS' END AS descricao_pagamento,
           concat_ws(' - ', c.cfop, nat.descricao) AS cfop, coalesce(c.valor_prest_servico_total, 0) AS valor_prest_servico_total,
           coalesce(c.icms_cst, '0') AS icms_cst, '(' || coalesce(c.icms_cst, '0') || ') ' || coalesce(st.descricao, '') AS descricao_cst_icms,
           0 AS valor_icms_st, CASE c.mrodo_lotacao WHEN 0 THEN 'NÃO' ELSE 'SIM' END AS mrodo_lotacao,
           concat_ws(' - ', c.numero_protocolo, to_char(c.data_autorizacao, 'DD/MM/YYYY HH24:MI:SS')) AS protocolo,
           concat_ws(' - ', c.numero_protocolo_cancelamento, to_char(c.data_cancelamento, 'DD/MM/YYYY HH24:MI:SS'))
             AS protocolo_cancelamento,
           concat_ws(' - ', ini.descricao, ini.uf) AS origem_prestacao, concat_ws(' - ', fim.descricao, fim.uf) AS destino_prestacao,
           rem.nome AS rem_nome, tulva.formata_cnpj(rem.cpf_cnpj) AS rem_cnpj_cpf,
           concat_ws(', ', concat_ws(' ', rem.endereco, rem.numero), rem.bairro, concat_ws('-', rem.cidade, rem.uf), rem.cep)
             AS rem_endereco,
           dest.nome AS dest_nome, tulva.formata_cnpj(dest.cpf_cnpj) AS dest_cnpj_cpf,
           concat_ws(', ', concat_ws(' ', dest.endereco, dest.numero), dest.bairro, concat_ws('-', dest.cidade, dest.uf), dest.cep)
             AS dest_endereco,
           exped.nome AS exped_nome, tulva.formata_cnpj(exped.cpf_cnpj) AS exped_cnpj_cpf,
           receb.nome AS receb_nome, tulva.formata_cnpj(receb.cpf_cnpj) AS receb_cnpj_cpf,
           CASE c.tomador_papel WHEN 0 THEN rem.nome WHEN 1 THEN dest.nome WHEN 3 THEN dest.nome ELSE c.tomador_nome END AS tomador_nome,
           CASE c.tomador_papel WHEN 0 THEN tulva.formata_cnpj(rem.cpf_cnpj) WHEN 1 THEN tulva.formata_cnpj(dest.cpf_cnpj)
                ELSE c.tomador_cnpj END AS tomador_cnpj,
           CASE c.tomador_papel WHEN 0 THEN rem.rg_inscricao WHEN 1 THEN dest.rg_inscricao WHEN 3 THEN dest.rg_inscricao
                ELSE c.tomador_ie END AS tomador_ie,
           CASE c.tomador_papel WHEN 0 THEN rem.endereco WHEN 1 THEN dest.endereco WHEN 3 THEN dest.endereco
                ELSE c.tomador_endereco END AS tomador_endereco,
           CASE c.tomador_papel WHEN 0 THEN rem.numero WHEN 1 THEN dest.numero WHEN 3 THEN dest.numero
                ELSE c.tomador_numero END AS tomador_numero,
           CASE c.tomador_papel WHEN 0 THEN rem.bairro WHEN 1 THEN dest.bairro WHEN 3 THEN dest.bairro
                ELSE c.tomador_bairro END AS tomador_bairro,
           CASE c.tomador_papel WHEN 0 THEN rem.fone WHEN 1 THEN dest.fone WHEN 3 THEN dest.fone ELSE c.tomador_fone END AS tomador_fone,
           CASE c.tomador_papel WHEN 0 THEN rem.cep WHEN 1 THEN dest.cep ELSE c.tomador_cep END AS tomador_cep,
           CASE c.tomador_papel WHEN 0 THEN rem.cidade WHEN 1 THEN dest.cidade ELSE c.tomador_cidade END AS tomador_cidade,
           CASE c.tomador_papel WHEN 0 THEN rem.uf WHEN 1 THEN dest.uf ELSE c.tomador_uf END AS tomador_uf,
           CASE WHEN c.tomador_papel IN (0, 1) THEN NULL ELSE c.tomador_pais END AS tomador_pais,
           seguro.nome_seguradora, seguro.numero_apolice, seguro.numero_averbacao,
           CASE seguro.responsavel_seguro WHEN 0 THEN 'Remetente' WHEN 1 THEN 'Expedidor' WHEN 2 THEN 'Recebedor' WHEN 3 THEN 'Destinatário'
                                   WHEN 4 THEN 'Emitente do CT-e' WHEN 5 THEN 'Tomador de Serviço' END AS responsavel_seguro,
           pedagio.cnpj_fornecedor AS cnpj_fornecedor_pedagio, pedagio.numero_comprovante AS numero_comprovante_pedagio,
           pedagio.cnpj_responsavel AS cnpj_responsavel_pedagio,
           replace(to_char(coalesce(carga.quantidade, 0), 'FM999999999990.0000'), '.', ',') AS q_carga, carga.tipo_medida AS tpmed,
           m.nome AS motorista_nome, m.cpf AS motorista_cpf
      FROM tulva_fis.cte c
      JOIN tulva_fis.cte_motorista m ON m.id_cte = c.id_cte
      LEFT JOIN tulva_fis.empresa e ON e.codigo_empresa = c.codigo_empresa
      LEFT JOIN tulva_ven.entidade emit ON emit.id_entidade = c.id_entidade_emit
      LEFT JOIN LATERAL (SELECT n.descricao FROM tulva_mat.natureza_operacao n WHERE trunc(n.codigo_natureza_operacao) = c.cfop
                          ORDER BY n.codigo_natureza_operacao LIMIT 1) nat ON true
      LEFT JOIN tulva_fin.cidade ini ON ini.codigo_cidade = c.codigo_cidade_inicio
      LEFT JOIN tulva_fin.cidade fim ON fim.codigo_cidade = c.codigo_cidade_fim
      LEFT JOIN tulva_ven.entidade rem ON rem.id_entidade = c.id_entidade_rem
      LEFT JOIN tulva_ven.entidade dest ON dest.id_entidade = c.id_entidade_dest
      LEFT JOIN tulva_ven.entidade exped ON exped.id_entidade = c.id_entidade_exped
      LEFT JOIN tulva_ven.entidade receb ON receb.id_entidade = c.id_entidade_receb
      LEFT JOIN tulva_fis.situacao_tributaria st ON st.codigo = c.icms_cst
      LEFT JOIN LATERAL (SELECT v.cnpj_fornecedor, v.numero_comprovante, v.cnpj_responsavel FROM tulva_fis.cte_vale_pedagio v
                          WHERE v.id_cte = c.id_cte ORDER BY v.id_cte_vale_pedagio LIMIT 1) pedagio ON true
      LEFT JOIN seguro ON true
      LEFT JOIN carga ON true
     WHERE c.id_cte IN (SELECT id_cte FROM k)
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

// The components, then "TARIFA": a CT-e's components' total over the quantity of the first cargo
// row of a normal or substitute CT-e among the report's CT-e (unit "01" in tonnes, the kilograms
// divided by 1,000; "02" as counted); none without a quantity.
const char* const kSqlServicos = R"(
    WITH k AS (SELECT numero AS id_cte FROM tulva.clausula_in WHERE chave = :chave),
    carga AS (
      SELECT g.unidade, g.quantidade
        FROM tulva_fis.cte_carga g JOIN tulva_fis.cte c ON c.id_cte = g.id_cte
       WHERE g.id_cte IN (SELECT id_cte FROM k) AND c.tipo_cte IN (0, 3)
       ORDER BY g.id_cte, g.id_cte_carga NULLS LAST LIMIT 1)
    SELECT s.id_cte, s.ordem, s.nome, s.valor FROM (
      SELECT p.id_cte, 0 AS ordem, p.nome, p.valor FROM tulva_fis.cte_componente p
       WHERE p.id_cte IN (SELECT id_cte FROM k)
      UNION ALL
      SELECT p.id_cte, 1, 'TARIFA',
             round(sum(p.valor) / CASE g.unidade WHEN '01' THEN g.quantidade / 1000 ELSE g.quantidade END, 2)
        FROM tulva_fis.cte_componente p
        JOIN carga g ON g.unidade IN ('01', '02') AND g.quantidade > 0
       WHERE p.id_cte IN (SELECT id_cte FROM k)
       GROUP BY p.id_cte, g.unidade, g.quantidade) s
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

void RelatorioDacteConferencia::prepare()
{
    // The company's logo, read once for the report's life; a DACTE is still useful without it.
    if (logotipoLido_) return;
    logotipoLido_ = true;
    pagina_->header.element(QStringLiteral("ppImageDacte")).image = frame::LogotipoEmpresa(banco_);
}

int& ContadorPaginasDacte()
{
    static int contador = 0;
    return contador;
}

RelatorioDacteConferencia::~RelatorioDacteConferencia() = default;

RelatorioDacteConferencia::RelatorioDacteConferencia(platform::Connection& banco, bool manual) : banco_(banco)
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
    pagina_ = &pagina;
    pagina.newPage = true;
    platform::ReportBand& h = pagina.header;
    h.height = 248;
    h.beforePrint = [] {
        ++ContadorPaginasDacte();
        return true;
    };
    // The company and the document.
    h.rectangle(0, 0, w, 34);
    h.field(2, 1, 120, 6, QStringLiteral("RAZAO_SOCIAL_EMPRESA"), grande);
    h.field(2, 8, 120, 5, QStringLiteral("CNPJ_EMPRESA"), normal).text = QStringLiteral("CNPJ: ");
    h.field(2, 13, 122, 5, QStringLiteral("CHAVE_ACESSO"), normal).text = QStringLiteral("Chave de acesso: ");
    h.field(2, 18, 120, 5, QStringLiteral("PROTOCOLO"), normal).text = QStringLiteral("Protocolo: ");
    h.field(2, 23, 120, 5, QStringLiteral("LOGRADOURO_EMPRESA"), normal);
    h.field(2, 28, 60, 5, QStringLiteral("FONE_EMPRESA"), normal).text = QStringLiteral("Fone: ");
    h.field(64, 28, 58, 5, QStringLiteral("CEP_EMPRESA"), normal).text = QStringLiteral("CEP: ");
    h.label(126, 1, 40, 6, QStringLiteral("DACTE"), grande);
    h.label(126, 8, 44, 5, QStringLiteral("Documento para Conferência"), negrito);
    h.field(126, 13, 44, 5, QStringLiteral("NUMERO_DOCUMENTO"), normal).text = QStringLiteral("Número: ");
    h.field(126, 18, 44, 5, QStringLiteral("SERIE"), normal).text = QStringLiteral("Série: ");
    h.field(126, 23, 44, 5, QStringLiteral("SITUACAO_NOTA"), normal).text = QStringLiteral("Situação: ");
    h.field(126, 28, 44, 5, QStringLiteral("MODO"), normal).text = QStringLiteral("Modo: ");
    platform::ReportElement& rotulo = h.label(170, 1, w - 170, 5, {}, normal, Qt::AlignRight);
    rotulo.name = QStringLiteral("ppLabelPagina");
    rotulo.compute = [] { return QStringLiteral("1/") + QString::number(ContadorPaginasDacte()); };
    h.image(172, 7, w - 173, 26).name = QStringLiteral("ppImageDacte");
    // The rows below, two fields a row (a field without a right neighbour takes the row).
    const struct {
        const char* rotulo;
        const char* campo;
        const char* rotulo2;
        const char* campo2;
    } linhas[] = {
        {"Tipo do CT-e: ", "DESCRICAO_TIPO_CTE", "Tipo do serviço: ", "DESCRICAO_TIPO_SERVICO"},
        {"Tomador: ", "DESCRICAO_TOMADOR", "Pagamento: ", "DESCRICAO_PAGAMENTO"},
        {"CFOP: ", "CFOP", nullptr, "VALOR_PREST_SERVICO_TOTAL"},
        {"Início da prestação: ", "ORIGEM_PRESTACAO", "Término da prestação: ", "DESTINO_PRESTACAO"},
        {"Emitente: ", "EMIT_NOME", "CNPJ/CPF: ", "EMIT_CNPJ"},
        {"Remetente: ", "REM_NOME", "CNPJ/CPF: ", "REM_CNPJ_CPF"},
        {"Endereço: ", "REM_ENDERECO", nullptr, nullptr},
        {"Destinatário: ", "DEST_NOME", "CNPJ/CPF: ", "DEST_CNPJ_CPF"},
        {"Endereço: ", "DEST_ENDERECO", nullptr, nullptr},
        {"Expedidor: ", "EXPED_NOME", "CNPJ/CPF: ", "EXPED_CNPJ_CPF"},
        {"Recebedor: ", "RECEB_NOME", "CNPJ/CPF: ", "RECEB_CNPJ_CPF"},
        {"Tomador do serviço: ", "TOMADOR_NOME", "CNPJ/CPF: ", "TOMADOR_CNPJ"},
        {"Endereço: ", "TOMADOR_ENDERECO", "Número: ", "TOMADOR_NUMERO"},
        {"Bairro: ", "TOMADOR_BAIRRO", "Fone: ", "TOMADOR_FONE"},
        {"CEP: ", "TOMADOR_CEP", "Município: ", "TOMADOR_CIDADE"},
        {"UF: ", "TOMADOR_UF", "País: ", "TOMADOR_PAIS"},
        {"Inscrição estadual: ", "TOMADOR_IE", nullptr, nullptr},
        {"Motorista: ", "MOTORISTA_NOME", "CPF: ", "MOTORISTA_CPF"},
        {"Situação tributária: ", "DESCRICAO_CST_ICMS", "Lotação: ", "MRODO_LOTACAO"},
        {"Seguradora: ", "NOME_SEGURADORA", "Responsável pelo seguro: ", "RESPONSAVEL_SEGURO"},
        {"Apólice: ", "NUMERO_APOLICE", "Averbação: ", "NUMERO_AVERBACAO"},
        {"Vale-pedágio, fornecedor: ", "CNPJ_FORNECEDOR_PEDAGIO", "Comprovante: ", "NUMERO_COMPROVANTE_PEDAGIO"},
        {"Responsável pelo pedágio: ", "CNPJ_RESPONSAVEL_PEDAGIO", "Protocolo de cancelamento: ", "PROTOCOLO_CANCELAMENTO"},
        {"Quantidade de carga: ", "Q_CARGA", "Tipo de medida: ", "TPMED"},
    };
    double y = 36;
    for (const auto& l : linhas) {
        h.field(2, y, l.campo2 ? 90 : w - 4, 5, QString::fromLatin1(l.campo), normal).text = QString::fromUtf8(l.rotulo);
        if (l.campo2 && !l.rotulo2) { // the service's total, as an amount
            platform::ReportElement& total = h.field(95, y, w - 97, 5, QString::fromLatin1(l.campo2), normal);
            total.text = QStringLiteral("Valor total da prestação: ");
            total.format = DinheiroConferencia;
        } else if (l.campo2) {
            h.field(95, y, w - 97, 5, QString::fromLatin1(l.campo2), normal).text = QString::fromUtf8(l.rotulo2);
        }
        y += 5;
    }
    const struct {
        const char* titulo;
        const QHash<qint64, QString>* textos;
        double topo, altura;
    } quadros[] = {{"Documentos Originários", &documentos_, y + 1, 34},
                   {"Veículos", &veiculos_, y + 36, 22},
                   {"Componentes do Valor da Prestação", &servicos_, y + 59, 30}};
    for (const auto& q : quadros) {
        h.label(0, q.topo, w, 5, QString::fromUtf8(q.titulo), negrito);
        h.rectangle(0, q.topo + 5, w, q.altura - 5);
        platform::ReportElement& e = h.label(2, q.topo + 6, w - 4, q.altura - 7, {}, normal);
        e.wordWrap = true;
        e.compute = texto(q.textos);
    }
}

} // namespace tulva::fiscal_docs::printing
