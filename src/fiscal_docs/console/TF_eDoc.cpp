// The document manager console: its tabs, status display, failure panel, printer choice and entries.
#include "fiscal_docs/console/TF_eDoc.h"

#include "fiscal_docs/console/GuardasCancelamento.h"
#include "frame/Biblioteca.h"
#include "frame/ClausulaIn.h"
#include "frame/Controles.h"
#include "frame/RegistraLog.h"
#include "frame/Rotinas.h"
#include "frame/TDataModule_Library.h"
#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/Dialogs.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Query.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>

namespace tulva::fiscal_docs::console {

namespace {

const QString kNenhumDocumento = QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado");

// The e-Doc panel's height, which the window loses when the company prints its notes itself.
constexpr int kAlturaEdoc = 150;

// Reads one note with the texts its tab shows. A note whose view row has visualizar other than 1
// is left out unless the country code bound is 5860, so an existing note can still give an empty
// result. concat skips nulls, so a note without a protocol shows just " - " instead of making the
// whole column null.
const char* const kSqlNFe = R"(
    SELECT nf.*, v.cnpj_emitente,
           CASE WHEN nf.tipo_documento = 1 THEN 'Saída' ELSE 'Entrada' END AS tipo,
           substr(tulva_nfe.descricao_situacao(nf.situacao), 1, 100) AS situacao_nota,
           substr(tulva_nfe.descricao_forma_emissao(nf.forma_emissao), 1, 100) AS modo,
           concat(nf.numero_protocolo, ' - ', to_char(nf.data_autorizacao, 'DD/MM/YYYY HH24:MI:SS')) AS protocolo,
           concat(nf.numero_protocolo_cancelamento, ' - ',
                  to_char(nf.data_cancelamento, 'DD/MM/YYYY HH24:MI:SS')) AS protocolo_cancelamento,
           tulva_nfe_pkg_nota_fiscal.linha_digitavel_nota(nf.sequencial_nota) AS linha_digitavel
      FROM tulva_nfe.nota_fiscal nf
      JOIN tulva_nfe.vw_nfe2 v ON v.id_nota_fiscal = nf.id_nota_fiscal
     WHERE nf.id_nota_fiscal = :id_nota_fiscal
       AND (v.visualizar = 1 OR :codigo_pais = 5860))";

// The fiscal notes of the outgoing notes of the romaneios in key 14, by note number. A note's order
// is the account-and-order shipment's when there is one, else its own; a re-delivered order is
// listed only once its delivery control in this romaneio is in situation F. The collection species
// and bank are the first title's related to the note, else to the order; the model is the note's,
// else its order category's.
const char* const kSqlRomaneio = R"(
    SELECT CASE WHEN nf.situacao IN ('P', 'D') THEN 1 ELSE 0 END AS sel,
           coalesce(nf.modelo, cp.modelo, '55') AS modelo, nf.especie, nf.serie, nf.numero_documento,
           substr(tulva_nfe.descricao_situacao(nf.situacao), 1, 100) AS situacao_nota,
           substr(tulva_nfe.descricao_forma_emissao(nf.forma_emissao), 1, 100) AS modo,
           nf.categoria, nf.id_entidade_dest, nf.codigo_entidade_dest, nf.nome_dest,
           nf.data_emissao, nf.data_saida_entrada, nf.valor_total,
           t.especie_cobranca, t.banco,
           nf.usuario_criacao AS criacao, nf.data_criacao, nf.id_nota_fiscal, nf.chave_acesso, nf.situacao,
           nf.codigo_empresa, nf.tipo_documento, nf.forma_emissao, nf.peso_bruto,
           ir.sequencial_romaneio, r.distribuir,
           tulva_ven.qtd_marchant_romaneio(ir.sequencial_romaneio) AS marchant,
           CASE WHEN ec.tipo = 'CA' THEN 'S' ELSE 'N' END AS duplicata,
           p.numero_pedido AS sequencial_pedido, nf.nome_transportadora,
           CASE WHEN p.reentrega = 1 THEN 'Sim' ELSE 'Não' END AS reentrega
      FROM tulva_mat.nota_saida ns
      LEFT JOIN tulva_ven.embarque_conta_ordem eco ON eco.sequencial_nota_saida = ns.sequencial_nota_saida
      JOIN tulva_ven.item_romaneio ir
        ON ir.sequencial_pedido = coalesce(eco.sequencial_pedido, ns.sequencial_pedido)
      JOIN tulva_ven.romaneio r ON r.sequencial_romaneio = ir.sequencial_romaneio
      JOIN tulva_nfe.nota_fiscal nf ON nf.id_nota_fiscal = ns.id_nota_fiscal
      LEFT JOIN tulva_ven.pedido p ON p.sequencial_pedido = ir.sequencial_pedido
      LEFT JOIN tulva_ven.categoria_pedido cp ON cp.sequencial_categoria_pedido = p.sequencial_categoria_pedido
      LEFT JOIN tulva_fin.especie_cobranca ec
        ON ec.id_especie_cobranca = coalesce(p.id_especie_cobranca, ns.id_especie_cobranca)
      LEFT JOIN LATERAL (
        SELECT e.descricao AS especie_cobranca, b.nome AS banco
          FROM tulva_fin.relacionamento_titulo_receber rel
          JOIN tulva_fin.titulo_receber tr ON tr.sequencial_titulo_receber = rel.sequencial_titulo_receber
          LEFT JOIN tulva_fin.especie_cobranca e ON e.id_especie_cobranca = tr.id_especie_cobranca
          LEFT JOIN tulva_fin.banco b ON b.codigo_banco = tr.codigo_banco
         WHERE rel.sequencial_nota_saida = ns.sequencial_nota_saida
            OR (rel.sequencial_nota_saida IS NULL AND rel.sequencial_pedido = ir.sequencial_pedido)
         ORDER BY rel.sequencial_nota_saida IS NULL, tr.sequencial_titulo_receber
         LIMIT 1) t ON true
     WHERE ir.sequencial_romaneio IN (SELECT numero FROM tulva.clausula_in WHERE chave = 14)
       AND (coalesce(p.reentrega, 0) <> 1
            OR EXISTS (SELECT 1 FROM tulva_ven.controle_entrega ce
                        WHERE ce.sequencial_pedido = ir.sequencial_pedido
                          AND ce.sequencial_romaneio = ir.sequencial_romaneio
                          AND ce.situacao = 'F'))
     ORDER BY nf.numero_documento, nf.id_nota_fiscal)";

// The notes of the order's settlements, from six sources; a note of an open settlement only once
// authorised, cancelled or denied.
const char* const kSqlOrdemCompra = R"(
    WITH notas AS (
      SELECT 'E' AS tipo, ne.id_nota_fiscal, a.encerrado
        FROM tulva_pec.acerto a
        JOIN tulva_pec.acerto_nota_fiscal anf ON anf.id_acerto = a.id_acerto AND anf.tipo IN ('F', 'P')
        JOIN tulva_mat.nota_entrada ne ON ne.sequencial_nota_entrada = anf.sequencial_nota_entrada
       WHERE a.id_ordem_compra_gado = :id_ordem_compra
      UNION ALL
      SELECT 'S', ns.id_nota_fiscal, a.encerrado
        FROM tulva_pec.acerto a
        JOIN tulva_mat.nota_saida ns ON ns.sequencial_nota_saida = a.sequencial_nota_saida_devolucao
       WHERE a.id_ordem_compra_gado = :id_ordem_compra
      UNION ALL
      SELECT 'S', ns.id_nota_fiscal, a.encerrado
        FROM tulva_pec.acerto a
        JOIN tulva_pec.acerto_nota_saida x ON x.id_acerto = a.id_acerto
        JOIN tulva_mat.nota_saida ns ON ns.sequencial_nota_saida = x.sequencial_nota_saida
       WHERE a.id_ordem_compra_gado = :id_ordem_compra
      UNION ALL
      SELECT 'E', ne.id_nota_fiscal, a.encerrado
        FROM tulva_pec.acerto a
        JOIN tulva_mat.nota_entrada ne ON ne.sequencial_nota_entrada = a.sequencial_nota_entrada_devolucao
       WHERE a.id_ordem_compra_gado = :id_ordem_compra
      UNION ALL
      SELECT 'E', ne.id_nota_fiscal, a.encerrado
        FROM tulva_pec.acerto a
        JOIN tulva_pec.acerto_nota_complemento c ON c.id_acerto = a.id_acerto
        JOIN tulva_mat.nota_entrada ne ON ne.sequencial_nota_entrada = c.sequencial_nota_entrada
       WHERE a.id_ordem_compra_gado = :id_ordem_compra
      UNION ALL
      SELECT 'E', ne.id_nota_fiscal, a.encerrado
        FROM tulva_pec.acerto a
        JOIN tulva_pec.acerto_nota_entrada x ON x.id_acerto = a.id_acerto
        JOIN tulva_mat.nota_entrada ne ON ne.sequencial_nota_entrada = x.sequencial_nota_entrada
       WHERE a.id_ordem_compra_gado = :id_ordem_compra)
    SELECT CASE WHEN nf.situacao IN ('P', 'D') THEN 1 ELSE 0 END AS sel, n.tipo,
           coalesce(nf.modelo, '55') AS modelo, nf.especie, nf.serie, nf.numero_documento,
           substr(tulva_nfe.descricao_situacao(nf.situacao), 1, 100) AS situacao_nota,
           substr(tulva_nfe.descricao_forma_emissao(nf.forma_emissao), 1, 100) AS modo,
           nf.categoria, nf.id_entidade_dest, nf.nome_dest, nf.data_emissao, nf.data_saida_entrada,
           nf.valor_total, nf.usuario_criacao AS criacao, nf.id_nota_fiscal, nf.chave_acesso, nf.situacao,
           nf.codigo_empresa, nf.tipo_documento, nf.forma_emissao
      FROM notas n
      JOIN tulva_nfe.nota_fiscal nf ON nf.id_nota_fiscal = n.id_nota_fiscal
     WHERE n.encerrado = 1 OR nf.situacao IN ('A', 'C', 'G')
     ORDER BY n.tipo, nf.id_nota_fiscal)";

// Details of the notes whose ids selecionarNFe left in key 1, in order of creation. The outer
// joins keep a note that has no company parameters, outgoing note or order. As in the romaneio's
// list, the account-and-order shipment's order comes before the note's own. The columns fixed at 0
// exist so that a reader of the row finds those fields.
const char* const kSqlNFeSelecionada = R"(
    SELECT nf.id_nota_fiscal, nf.serie, nf.especie, nf.numero_documento, nf.situacao, nf.chave_acesso,
           substr(tulva_nfe.descricao_situacao(nf.situacao), 1, 100) AS situacao_nota,
           substr(tulva_nfe.descricao_forma_emissao(nf.forma_emissao), 1, 100) AS modo,
           nf.nome_dest, nf.id_entidade_dest, nf.sequencial_nota, nf.tipo_documento, nf.forma_emissao,
           e.razao_social, concat(e.cidade, ' - ', e.uf) AS cidade_empresa, nf.codigo_empresa,
           v.nfe_tarja_cancelada, v.imprime_documento_pdf,
           tulva_nfe_pkg_nota_fiscal.linha_digitavel_nota(nf.sequencial_nota) AS linha_digitavel,
           0 AS cte_importado_terceiro, 0 AS id_recepcao_produto, 0 AS sequencial_pedido_destino,
           0 AS finalizada_tranferencia_pedido, 0 AS botao_tranferencia_pedido,
           (SELECT count(*) FROM tulva_ven.item_pedido ip
             WHERE ip.sequencial_pedido = p.sequencial_pedido AND ip.modo_embarque = 'L') AS qtd_itens_leitor,
           CASE WHEN p.reentrega = 1 THEN 'Sim' ELSE 'Não' END AS reentrega, p.numero_pedido, p.sequencial_pedido
      FROM tulva_nfe.nota_fiscal nf
      LEFT JOIN tulva_fis.empresa e ON e.codigo_empresa = nf.codigo_empresa
      LEFT JOIN tulva_ven.parametros v ON v.codigo_empresa = nf.codigo_empresa
      LEFT JOIN tulva_mat.nota_saida ns ON ns.id_nota_fiscal = nf.id_nota_fiscal
      LEFT JOIN tulva_ven.embarque_conta_ordem eco ON eco.sequencial_nota_saida = ns.sequencial_nota_saida
      LEFT JOIN tulva_ven.pedido p ON p.sequencial_pedido = coalesce(eco.sequencial_pedido, ns.sequencial_pedido)
     WHERE nf.id_nota_fiscal IN (SELECT numero FROM tulva.clausula_in WHERE chave = 1)
     ORDER BY nf.data_criacao, nf.serie, nf.especie, nf.numero_documento)";

// One row per company, or none when it has no parameters. The contingency server is derived from
// the company's state: SP is in the list and gives SVC-AN, PR is not and gives SVC-RS. Defaults
// replace nulls in the later columns, for instance 50 days of notification, so their readers get a
// number.
const char* const kSqlParametros = R"(
    SELECT p.edoc_usuario, p.edoc_host, p.edoc_porta, p.edoc_grupo, p.edoc_serie_scan,
           p.edoc_motivos_contingencia, p.edoc_delimitador, tulva.so_numero(e.cgc) AS cnpj,
           p.impressoras_edoc, p.versao_cte_modal,
           CASE WHEN e.uf IN ('AC', 'AL', 'AP', 'DF', 'ES', 'MG', 'PB', 'RJ', 'RN', 'RO', 'RR', 'RS', 'SC',
                              'SE', 'SP', 'TO') THEN 'SVC-AN' ELSE 'SVC-RS' END AS svc,
           coalesce(p.qtd_dias_notificacao, 50) AS qtd_dias_notificacao, e.cidade,
           coalesce(p.enviar_email_boleto, 0) AS enviar_email_boleto, p.codigo_empresa,
           coalesce(p.identificacao_ambiente_nfe, 2) AS identificacao_ambiente_nfe, p.id_csrt_resp_tecnico,
           coalesce(p.envia_hash_resp_tecnico, 0) AS envia_hash_resp_tecnico,
           coalesce(p.ativa_controle_epec, 0) AS ativa_controle_epec,
           coalesce(p.controle_epec_intervalo, 0) AS controle_epec_intervalo
      FROM tulva_nfe.parametros p
      JOIN tulva_fis.empresa e ON e.codigo_empresa = p.codigo_empresa
     WHERE p.codigo_empresa = :codigo_empresa)";

// Starts from the company with an outer join, so one without sales parameters still gives a row
// whose flags are null, or 0 for the monitoring flag. Monitoring counts as on only when it is
// enabled and the layout is R; enabled with another layout gives 0.
const char* const kSqlParametrosVendas = R"(
    SELECT CASE WHEN v.utiliza_monitoramento_viagem = 1 AND v.layout_integracao = 'R' THEN 1 ELSE 0 END
             AS utiliza_monitoramento_viagem,
           v.imprime_recibo_pgto_entrega, v.utiliza_nfe, v.integra_safe_trace, v.nao_enviar_transp_op_intermun,
           v.id_documento_termo_compromisso, e.tipo_pessoa
      FROM tulva_fis.empresa e
      LEFT JOIN tulva_ven.parametros v ON v.codigo_empresa = e.codigo_empresa
     WHERE e.codigo_empresa = :codigo_empresa)";

// Reads a flag without demanding that it can be read: a closed or empty query, an absent column
// and a null all count as false. abreParametros relies on this for companies without a parameter
// row.
bool Igual1(const platform::Query& q, const char* campo)
{
    const platform::Field* f = q.active() && !q.isEmpty() ? q.findField(QString::fromLatin1(campo)) : nullptr;
    return f && !f->isNull() && f->asInteger() == 1;
}

} // namespace

namespace {

// Hands the manager's progress log to frame::DefineLogDocumentos while the window is shown.
class FiltroLogDocumentos : public QObject {
public:
    // The window is also the parent, so Qt deletes the filter with it and janela_ does not outlive
    // its target.
    explicit FiltroLogDocumentos(TF_eDoc* janela) : QObject(janela), janela_(janela) {}
    // Installs the log receiver on Show and replaces it with an empty one on Hide. The receiver
    // keeps a plain pointer to the window, so it must not remain set after the window is gone; the
    // destructor of TF_eDoc clears it once more.
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (objeto == janela_ && evento->type() == QEvent::Show)
            frame::DefineLogDocumentos([j = janela_](const QString& texto, const QColor& cor) { j->exibirLog(texto, cor); });
        else if (objeto == janela_ && evento->type() == QEvent::Hide)
            frame::DefineLogDocumentos({});
        // The event is only observed; false lets the window handle its own Show and Hide.
        return false;
    }

private:
    TF_eDoc* janela_;
};

} // namespace

// Builds everything the console shows, in an order the later steps depend on: the client first,
// then the queries, the sources over them and the controls bound to those sources. The signals are
// connected last. No note is read here; the gerenciar methods open a query, choose the tab and run
// the window.
TF_eDoc::TF_eDoc(QWidget* parent, ConfiguracaoEdoc configuracao) : TF_Single_Form5(parent)
{
    using platform::Arrange, platform::at, platform::grow;
    setObjectName(QStringLiteral("F_eDoc"));
    setWindowTitle(QStringLiteral("Gerenciador e-Doc"));
    auto& database = frame::DataModule_Library->Data_Base;
    cliente_ = std::make_unique<ClienteEdoc>(database.connection(), windowTitle(), std::move(configuracao));
    platform::FormBuilder ui(this, &database);

    Q_NFe = ui.query("Q_NFe", QString::fromUtf8(kSqlNFe));
    Q_Romaneio = ui.query("Q_Romaneio", QString::fromUtf8(kSqlRomaneio));
    Q_OrdemCompra = ui.query("Q_OrdemCompra", QString::fromUtf8(kSqlOrdemCompra));
    Q_MDFe = ui.query("Q_MDFe", SqlMDFe());
    Q_NFeSelecionada = ui.query("Q_NFeSelecionada", QString::fromUtf8(kSqlNFeSelecionada));
    Q_Parametros = ui.query("Q_Parametros", QString::fromUtf8(kSqlParametros));
    Q_ParametrosVendas = ui.query("Q_ParametrosVendas", QString::fromUtf8(kSqlParametrosVendas));
    // The marks live in the rows read; nothing is written back.
    Q_Romaneio->setCachedUpdates(true);
    // Cached as well, so ticking SEL, a column the SELECT computes, changes just the row in
    // memory.
    Q_OrdemCompra->setCachedUpdates(true);
    Q_MDFe->setCachedUpdates(true);
    // findField is used instead of field, so the formatting is skipped when a column is absent.
    Q_MDFe->afterOpen = [](platform::Dataset& d) {
        if (auto* v = d.findField(QStringLiteral("TOTAL_VALOR_MERCADORIA_TRANSP"))) v->displayFormat = QStringLiteral("#,0.00");
        if (auto* q = d.findField(QStringLiteral("TOTAL_QUANTIDADE_DOC"))) q->displayFormat = QStringLiteral("#,0");
    };
    // The cancellation dialog keeps its per-note choices in the selected rows.
    Q_NFeSelecionada->setCachedUpdates(true);
    const auto formatos = [](platform::Dataset& d) {
        if (auto* v = d.findField(QStringLiteral("VALOR_TOTAL"))) v->displayFormat = QStringLiteral("#,0.00");
        if (auto* p = d.findField(QStringLiteral("PESO_BRUTO"))) p->displayFormat = QStringLiteral("#,0.000");
    };
    Q_NFe->afterOpen = formatos;
    // Besides the formats, remembers the load of the row reached on opening. linhaMudou compares
    // against it and so does not load the trip again for the same load.
    Q_Romaneio->afterOpen = [this, formatos](platform::Dataset& d) {
        formatos(d);
        if (!d.isEmpty()) v_sequencial_romaneio_selecionado = d.field(QStringLiteral("SEQUENCIAL_ROMANEIO")).asFloat();
    };
    Q_OrdemCompra->afterOpen = formatos;
    // Each move of the cursor goes through linhaMudou, which keeps the client on the company of
    // the current row.
    Q_Romaneio->afterScroll = [this](platform::Dataset& d) { linhaMudou(d); };
    Q_OrdemCompra->afterScroll = [this](platform::Dataset& d) { linhaMudou(d); };
    DS_NFe = ui.source("DS_NFe", Q_NFe);
    DS_Romaneio = ui.source("DS_Romaneio", Q_Romaneio);
    DS_OrdemCompra = ui.source("DS_OrdemCompra", Q_OrdemCompra);
    DS_MDFe = ui.source("DS_MDFe", Q_MDFe);

    platform::Area corpo = ui.area(Corpo, Arrange::Column);
    lblInfoCertificado = corpo.label("lblInfoCertificado", {});
    lblInfoCertificado->setAlignment(Qt::AlignCenter);
    lblInfoCertificado->setStyleSheet(QStringLiteral("color: red"));
    montaAlertaEPEC(ui, corpo);
    PageControl = corpo.tabs("PageControl", grow());

    // NFe: the one note, as read-only fields.
    platform::Area nfe = corpo.page(PageControl, "TabSheetNFe", "NFe", Arrange::GridCaptionsAbove);
    TabSheetNFe = nfe.widget();
    // Makes a read-only box bound to a column of DS_NFe and returns it, so the one box needed
    // later, the access key, can be kept in a member.
    const auto campo = [&](platform::Area& a, const char* nome, const char* coluna, const char* titulo, platform::Place p) {
        auto* e = a.edit(QString::fromLatin1(nome), {DS_NFe, QString::fromLatin1(coluna)}, QString::fromUtf8(titulo), p);
        e->setReadOnly(true);
        return e;
    };
    campo(nfe, "DBEditID", "ID_NOTA_FISCAL", "ID", at(1, 0));
    campo(nfe, "DBEditTipo", "TIPO", "Tipo", at(1, 1));
    campo(nfe, "DBEditDocumento", "NUMERO_DOCUMENTO", "Documento", at(1, 2));
    campo(nfe, "DBEditEntidade", "ID_ENTIDADE_DEST", "Entidade", at(1, 3));
    campo(nfe, "DBEditRazaoSocial", "NOME_DEST", "Razão Social", at(3, 0, 1, 3));
    campo(nfe, "DBEditDataEmissao", "DATA_EMISSAO", "Data Emissão", at(3, 3));
    campo(nfe, "DBEditValor", "VALOR_TOTAL", "Valor", at(3, 4));
    DBEditChaveAcesso = campo(nfe, "DBEditChaveAcesso", "CHAVE_ACESSO", "Chave de Acesso", at(5, 0, 1, 3));
    campo(nfe, "DBEditSituacao", "SITUACAO_NOTA", "Situação", at(5, 3));
    campo(nfe, "DBEditModo", "MODO", "Modo", at(5, 4));
    campo(nfe, "DBEditProtocolo", "PROTOCOLO", "Protocolo", at(7, 0, 1, 2));
    campo(nfe, "DBEditFeitoPor", "USUARIO_CRIACAO", "Feito por", at(7, 2));
    platform::Area cancelamento = nfe.group("GroupBoxCancelamento", "Cancelamento", Arrange::GridCaptionsAbove, at(8, 0, 1, 5));
    GroupBoxCancelamento = cancelamento.as<QGroupBox>();
    campo(cancelamento, "DBEditProtocoloCancelamento", "PROTOCOLO_CANCELAMENTO", "Protocolo", at(1, 0));
    campo(cancelamento, "DBEditFeitoPorCancelamento", "USUARIO_CANCELAMENTO", "Feito por", at(1, 1));
    nfe.stretchColumn(2);
    PopupChaveAcesso = ui.menu("PopupChaveAcesso");
    ui.on(ui.item(PopupChaveAcesso, "CopiarChaveAcesso1", "Copiar Chave Acesso"), [this] {
        QApplication::clipboard()->setText(Q_NFe->field(QStringLiteral("CHAVE_ACESSO")).asString());
    });
    // Replaces the edit box's own context menu with the one that copies the key. The signal gives
    // the position inside the box, while popup wants screen coordinates, hence mapToGlobal.
    DBEditChaveAcesso->setContextMenuPolicy(Qt::CustomContextMenu);
    ui.on(DBEditChaveAcesso, &QWidget::customContextMenuRequested,
          [this](const QPoint& p) { PopupChaveAcesso->popup(DBEditChaveAcesso->mapToGlobal(p)); });

    // Romaneio and Ordem de Compra: the grids with their selection column.
    platform::Area romaneio = corpo.page(PageControl, "TabSheetRomaneio", "Romaneio", Arrange::Column);
    TabSheetRomaneio = romaneio.widget();
    // The grid is editable for the sake of the SEL tick, which selecionarNFe and the selection
    // buttons read and write through the query.
    DBTVRomaneio = romaneio.grid("DBTVRomaneio", DS_Romaneio, {
        {.fieldName = "SEL", .title = " ", .width = 24, .check = true},
        {"MODELO", "Mod", 35, {}, true},
        {"ESPECIE", "Esp", 40, {}, true},
        {"SERIE", "Série", 40, {}, true},
        {"NUMERO_DOCUMENTO", "Documento", 75, {}, true},
        {"SEQUENCIAL_ROMANEIO", "Romaneio", 70, {}, true},
        {"SITUACAO_NOTA", "Situação", 95, {}, true},
        {"MODO", "Modo", 60, {}, true},
        {"SEQUENCIAL_PEDIDO", "Pedido", 60, {}, true},
        {"REENTREGA", "Reentrega", 65, {}, true},
        {"CODIGO_ENTIDADE_DEST", "Destinatário", 80, {}, true},
        {"NOME_DEST", "Razão Social", 180, {}, true},
        {"DATA_EMISSAO", "Emissão", 145, {}, true},
        {"DATA_SAIDA_ENTRADA", "Movimento", 145, {}, true},
        {"VALOR_TOTAL", "Valor Total", 85, {}, true},
        {"ESPECIE_COBRANCA", "Esp. Cob", 90, {}, true},
        {"BANCO", "Banco", 110, {}, true},
        {"CATEGORIA", "Categoria", 90, {}, true},
        {"CRIACAO", "Usuário Criação", 95, {}, true},
        {"ID_NOTA_FISCAL", "ID", 0, {}, true, false},
        {"CHAVE_ACESSO", "Chave de Acesso", 290, {}, true},
        {"PESO_BRUTO", "Peso Bruto", 80, {}, true},
        {"NOME_TRANSPORTADORA", "Transportadora", 160, {}, true},
    }, grow(), platform::GridMode::Editable);
    platform::Area ordem = corpo.page(PageControl, "TabSheetOrdemCompra", "Ordem de Compra", Arrange::Column);
    TabSheetOrdemCompra = ordem.widget();
    // Built like the romaneio's grid around the same SEL column, so the selection code can treat
    // both queries alike. It has no re-delivery column, which selecionarNFe allows for.
    DBTVOrdemCompra = ordem.grid("DBTVOrdemCompra", DS_OrdemCompra, {
        {.fieldName = "SEL", .title = " ", .width = 24, .check = true},
        {"TIPO", "Tipo", 35, {}, true},
        {"MODELO", "Mod", 35, {}, true},
        {"ESPECIE", "Esp", 40, {}, true},
        {"SERIE", "Série", 40, {}, true},
        {"NUMERO_DOCUMENTO", "Documento", 75, {}, true},
        {"SITUACAO_NOTA", "Situação", 95, {}, true},
        {"MODO", "Modo", 60, {}, true},
        {"CATEGORIA", "Categoria", 90, {}, true},
        {"ID_ENTIDADE_DEST", "Fornecedor", 75, {}, true},
        {"NOME_DEST", "Razão Social", 180, {}, true},
        {"DATA_EMISSAO", "Emissão", 145, {}, true},
        {"DATA_SAIDA_ENTRADA", "Movimento", 145, {}, true},
        {"VALOR_TOTAL", "Valor Total", 85, {}, true},
        {"CRIACAO", "Usuário Criação", 95, {}, true},
        {"ID_NOTA_FISCAL", "ID", 60, {}, true},
        {"CHAVE_ACESSO", "Chave Acesso", 290, {}, true},
    }, grow(), platform::GridMode::Editable);
    // The families' tabs, filled by their own builders.
    platform::Area abaCTe = corpo.page(PageControl, "TabSheetCTe", "CTe", Arrange::Column);
    TabSheetCTe = abaCTe.widget();
    montaAbaCTe(ui, abaCTe);
    platform::Area abaViagem = corpo.page(PageControl, "TabSheetViagem", "Viagem", Arrange::Column);
    TabSheetViagem = abaViagem.widget();
    montaAbaViagem(ui, abaViagem);
    montaAbaNFSe(ui, corpo);
    platform::Area mdfe = corpo.page(PageControl, "TabSheetMDFe", "MDFe", Arrange::Column);
    TabSheetMDFe = mdfe.widget();
    montaAbaMDFe(mdfe);

    platform::Area selecao = corpo.panel("pnlSelecao", Arrange::Row);
    pnlSelecao = selecao.widget();
    b_SelecionarTodos = selecao.button("b_SelecionarTodos", "Selecionar Todos", {}, "Selecionar Todos");
    b_DesmarcarTodos = selecao.button("b_DesmarcarTodos", "Desmarcar Todos", {}, "Desmarcar Todos");
    b_InverterSelecao = selecao.button("b_InverterSelecao", "Inverter Seleção", {}, "Inverter Seleção");
    b_ExportarPlanilha = selecao.button("b_ExportarPlanilha", "Exportar Planilha", {}, "Exportar Planilha");
    selecao.stretch();

    // Progress log, failure panel and the e-Doc status, side by side.
    platform::Area rodape = corpo.nested(Arrange::Row);
    platform::Area progresso = rodape.group("GroupBoxProgresso", "Progresso", Arrange::Column, grow(2));
    GroupBoxProgresso = progresso.as<QGroupBox>();
    MemoProgresso = progresso.make<QTextEdit>("MemoProgresso");
    MemoProgresso->setReadOnly(true);
    // The client receives the memo for its progress, so the memo has to exist before this call.
    cliente_->setProgresso(MemoProgresso);
    platform::Area falha = rodape.panel("pnlStatusComunicacaoManager", Arrange::Column, grow(2));
    pnlStatusComunicacaoManager = falha.widget();
    MemoMensagemFalhaComunicacao = falha.make<QTextEdit>("MemoMensagemFalhaComunicacao");
    MemoMensagemFalhaComunicacao->setReadOnly(true);
    MemoMensagemFalhaComunicacao->setStyleSheet(QStringLiteral("color: maroon"));
    // Hidden until a failure: exibirFalhaComunicacao shows this panel in place of the progress
    // group, and the other way round when the failure is cleared.
    pnlStatusComunicacaoManager->hide();
    platform::Area edoc = rodape.group("GroupBoxEdoc", "Gerenciador e-Doc", Arrange::Grid, grow(1));
    GroupBoxEdoc = edoc.as<QGroupBox>();
    // The fixed height makes the subtraction in ramoEdoc predictable.
    GroupBoxEdoc->setFixedHeight(kAlturaEdoc);
    // The environment and, beside it, the contingency (SCAN) label the status replies fill.
    edoc.label({}, QStringLiteral("Ambiente"), at(0, 0));
    platform::Area ambiente = edoc.nested(Arrange::Row, at(0, 1, 1, 2));
    lblAmbiente = ambiente.display("lblAmbiente");
    ambiente.stretch();
    lblScan = ambiente.display("lblScan", "Scan");
    lblSefaz = edoc.display("lblSefaz", "Sefaz", at(1, 1, 1, 2));
    comboModo = edoc.combo("comboModo", "Modo", at(2, 1));
    btnAtualizaStatus = edoc.button("btnAtualizaStatus", "Atualiza", at(2, 2), "Consulta e Atualiza Status Serviço");
    lblInfoDataCertificado = edoc.display("lblInfoDataCertificado", "Data Certificado", at(5, 1, 1, 2));
    platform::Area motivo = edoc.group("GroupBoxMotivoContingencia", "Motivo Contingência", Arrange::Column, at(3, 0, 1, 3));
    GroupBoxMotivoContingencia = motivo.as<QGroupBox>();
    ComboBoxMotivoContingencia = motivo.combo("ComboBoxMotivoContingencia");
    GroupBoxMotivoContingencia->hide();
    CheckUtilizaImpressaoEdoc = edoc.check("CheckUtilizaImpressaoEdoc", "Utilizar Gerenciador eDoc", at(4, 0, 1, 2));
    ComboBoxImpressoras = edoc.combo("ComboBoxImpressoras", {}, at(4, 2));
    edoc.stretchColumn(1);
    platform::Area impressao = rodape.group("pnlImpressao", "Impressão", Arrange::Column, grow(1));
    pnlImpressao = impressao.as<QGroupBox>();
    btnImprimeNota = impressao.button("btnImprimeNota", "Imprime");
    BtnCancelaIntegral = impressao.button("BtnCancelaIntegral", "Integral");
    BtnCancelaFormulario = impressao.button("BtnCancelaFormulario", "Formulário");
    btnComprovantePy = impressao.button("btnComprovantePy", "Comprovante");
    btnDocumentosPy = impressao.button("btnDocumentosPy", "Documentos");
    pnlImpressao->hide();
    // One-shot timer that gives the status button back after the interval. atualizaStatus starts
    // or stops it as the client asks; its timeout, connected below, only enables the button.
    TimerAtualizaStatus = new QTimer(this);
    TimerAtualizaStatus->setObjectName(QStringLiteral("TimerAtualizaStatus"));
    TimerAtualizaStatus->setInterval(ClienteEdoc::kIntervaloAtualizaStatusMs);
    TimerAtualizaStatus->setSingleShot(true);

    // The operation buttons.
    platform::Area botoes = corpo.panel("pnlBotoes", Arrange::Row);
    btnEnvia = botoes.button("btnEnvia", "Envia");
    btnResolve = botoes.button("btnResolve", "Resolve");
    btnCancela = botoes.button("btnCancela", "Cancela");
    lblImprime = botoes.label("lblImprime", "DANFE");
    btnImprime = botoes.button("btnImprime", "Imprime");
    btnPreview = botoes.button("btnPreview", "Preview");
    btnReenviaEmail = botoes.button("btnReenviaEmail", "Reenvia Email");
    btnExporta = botoes.button("btnExporta", "Exporta XML");
    btnInutiliza = botoes.button("btnInutiliza", "Inutiliza");
    btnEncerra = botoes.button("btnEncerra", "Encerra");
    btnObservacaoRomaneio = botoes.button("btnObservacaoRomaneio", "Observações");
    btnObservacaoOrdemCompra = botoes.button("btnObservacaoOrdemCompra", "Observações");
    btnObservacoesViagem = botoes.button("btnObservacoesViagem", "Observações");
    btnObservacoesMDFe = botoes.button("btnObservacoesMDFe", "Observações");
    btnDocumentos = botoes.button("btnDocumentos", "Documentos");
    btnTermoCompromisso = botoes.button("btnTermoCompromisso", "Termo Compromisso");
    btnComprovantes = botoes.button("btnComprovantes", "Comprovantes");
    BtnMonitoramento = botoes.button("BtnMonitoramento", "Monitoramento");
    btnDesfazer = botoes.button("btnDesfazer", "Desfazer Faturamento");
    BtnCertificados = botoes.button("BtnCertificados", "Certificados");
    botoes.stretch();

    // The buttons lead either to a method of the window or to a hook, a function member tested
    // before the call. A hook nobody has set makes its button do nothing instead of failing.
    ui.on(btnEnvia, [this] { btnEnviaClick(); });
    ui.on(btnResolve, [this] { btnResolveClick(); });
    ui.on(btnCancela, [this] { btnCancelaClick(); });
    ui.on(btnExporta, [this] {
        // The CT-e and trip tabs have their own export; if that hook is unset, the general one is
        // not used in its place.
        if (abaCTeAtiva()) {
            if (exportaXmlCTe) exportaXmlCTe();
        } else if (exportarXmlFacade) {
            exportarXmlFacade();
        }
    });
    ui.on(btnEncerra, [this] { if (encerraFacade) encerraFacade(); });
    ui.on(btnReenviaEmail, [this] { btnReenviaClick(); });
    ui.on(btnInutiliza, [this] { btnInutilizaClick(); });
    ui.on(btnImprime, [this] { if (imprimeFacade) imprimeFacade(); });
    ui.on(btnPreview, [this] { if (previewFacade) previewFacade(); });
    ui.on(BtnCertificados, [this] { if (certificadosFacade) certificadosFacade(); });
    // The two cancel buttons share one hook and differ by its argument: 0 for "Integral", 1 for
    // "Formulário".
    ui.on(BtnCancelaIntegral, [this] { if (cancelarImpressao) cancelarImpressao(0); });
    ui.on(BtnCancelaFormulario, [this] { if (cancelarImpressao) cancelarImpressao(1); });
    ui.on(btnTermoCompromisso, [this] { btnTermoCompromissoClick(); });
    ui.on(BtnMonitoramento, [this] { BtnMonitoramentoClick(); });
    ui.on(btnDesfazer, [this] { if (desfazerFaturamentoFacade) desfazerFaturamentoFacade(); });
    // The toolbar and the print panel each have a documents button, and both lead to the same
    // action. The two receipt buttons are paired in the same way just below.
    for (QPushButton* b : {btnDocumentos, btnDocumentosPy})
        ui.on(b, [this] { if (documentosFacade) documentosFacade(); });
    for (QPushButton* b : {btnComprovantes, btnComprovantePy})
        ui.on(b, [this] { if (comprovanteFacade) comprovanteFacade(); });
    for (QPushButton* b : {btnObservacaoRomaneio, btnObservacaoOrdemCompra, btnObservacoesViagem, btnObservacoesMDFe})
        ui.on(b, [this] { if (observacoesFacade) observacoesFacade(); });
    // A second connection to this signal follows further down. This one runs at every tab change,
    // even while the window is being prepared, so the observation button always matches the tab.
    ui.on(PageControl, &QTabWidget::currentChanged, [this](int) { mostraBotoesObservacao(); });
    ui.on(btnImprimeNota, [this] { if (imprimeLayoutFacade) imprimeLayoutFacade(); });
    ui.on(CheckUtilizaImpressaoEdoc, &QCheckBox::clicked, [this] { CheckUtilizaImpressaoEdocClick(); });
    // activated comes only from the user, so filling the list from code does not overwrite the
    // preferred printer.
    ui.on(ComboBoxImpressoras, &QComboBox::activated,
          [this](int) { preferenciaImpressora.impressora = ComboBoxImpressoras->currentText(); });
    ui.on(btnAtualizaStatus, [this] { btnAtualizaStatusClick(); });
    ui.on(TimerAtualizaStatus, &QTimer::timeout, [this] { btnAtualizaStatus->setEnabled(true); });
    ui.on(b_SelecionarTodos, [this] { marcaTodos(true); });
    ui.on(b_DesmarcarTodos, [this] { marcaTodos(false); });
    ui.on(b_InverterSelecao, [this] { inverteSelecao(); });
    // Uses activated so that only a choice by the user goes to comboModoCloseUp. The
    // setCurrentIndex calls that mirror the server's mode must not look like a request to change
    // it.
    ui.on(comboModo, &QComboBox::activated, [this](int item) { comboModoCloseUp(item); });
    // Skipped while a query is being opened and before the window is shown; mostraSoAba changes
    // the current tab during that preparation.
    ui.on(PageControl, &QTabWidget::currentChanged, [this](int) { if (!abrindo_ && isVisible()) configurarAbaAtiva(); });
    resize(1000, 605);
    // While shown, the manager's log takes the lines of the windows it runs unattended.
    installEventFilter(new FiltroLogDocumentos(this));
}

// Cuts the ties that lead back to this object. The queries are destroyed after this body, when the
// TF_eDoc part no longer exists, and hooks such as the romaneio's capture `this`; an event fired
// at that stage would reach a dead object.
TF_eDoc::~TF_eDoc()
{
    frame::DefineLogDocumentos({});
    for (platform::Query* q : {Q_NFe, Q_Romaneio, Q_OrdemCompra, Q_NFSe}) {
        q->afterOpen = nullptr;
        q->afterScroll = nullptr;
    }
}

// Leaves one tab visible and makes it current. Visibility carries meaning elsewhere:
// consultaDaSelecao and FormShow ask which tabs are visible to choose the query and the buttons,
// so the gerenciar methods call this first.
void TF_eDoc::mostraSoAba(QWidget* aba)
{
    for (QWidget* t : {TabSheetNFe, TabSheetRomaneio, TabSheetOrdemCompra, TabSheetCTe, TabSheetViagem, TabSheetNFSe,
                       TabSheetMDFe})
        PageControl->setTabVisible(PageControl->indexOf(t), t == aba);
    PageControl->setCurrentWidget(aba);
}

// Opens both parameter queries for the company, refreshes the monitoring and Safe Trace flags and
// returns whether the company uses the NF-e server. It must come before configuraCliente, which
// reads the row left open in Q_Parametros. For a company without rows the flags and the result are
// false.
bool TF_eDoc::abreParametros(double empresa)
{
    Q_Parametros->close();
    Q_Parametros->bind(QStringLiteral("codigo_empresa"), empresa).open();
    Q_ParametrosVendas->close();
    Q_ParametrosVendas->bind(QStringLiteral("codigo_empresa"), empresa).open();
    utilizaSistemaMonitoramento = Igual1(*Q_ParametrosVendas, "UTILIZA_MONITORAMENTO_VIAGEM");
    utilizaIntegracaoSafeTrace = Igual1(*Q_ParametrosVendas, "INTEGRA_SAFE_TRACE");
    return Igual1(*Q_ParametrosVendas, "UTILIZA_NFE");
}

// Points the client at the company and refills the mode and reason lists from the parameters
// already open. The company is recorded before the client is called, so linhaMudou treats it as
// the current one even when the configuration fails. Without a parameter row the mode list uses
// SVC-AN and the reasons come from an empty text.
void TF_eDoc::configuraCliente(double empresa)
{
    empresaConfigurada_ = empresa;
    cliente_->setarParametrosEDoc(empresa);
    const bool temParametros = Q_Parametros->active() && !Q_Parametros->isEmpty();
    carregaModos(temParametros ? Q_Parametros->field(QStringLiteral("SVC")).asString() : QStringLiteral("SVC-AN"));
    CarregarMotivosContingencia(temParametros ? Q_Parametros->field(QStringLiteral("EDOC_MOTIVOS_CONTINGENCIA")).asString()
                                              : QString());
}

// Chooses between the print panel and the server panel. Only the second way configures the client,
// so the first makes no call to it. The caller must have opened the parameters and a query with
// rows, because empresaDaAtiva reads the current row.
void TF_eDoc::ramoEdoc(bool utilizaNfe, int alturaEdoc)
{
    if (!utilizaNfe) {
        // A company that prints its own notes: the print panel, no server call.
        GroupBoxEdoc->hide();
        pnlImpressao->show();
        BtnCancelaFormulario->setEnabled(false);
        // The window gives up the height of the hidden group: 607 - 150 = 457.
        resize(width(), 607 - GroupBoxEdoc->height());
        return;
    }
    configuraCliente(empresaDaAtiva());
    GroupBoxEdoc->show();
    pnlImpressao->hide();
    resize(width(), alturaEdoc);
}

void TF_eDoc::CarregarMotivosContingencia(const QString& motivos)
{
    ComboBoxMotivoContingencia->clear();
    ComboBoxMotivoContingencia->addItems(MotivosContingencia(motivos));
    // QComboBox selects the first item by itself when filled from empty. Going back to -1 leaves
    // no reason chosen, so none is taken that the user did not pick.
    ComboBoxMotivoContingencia->setCurrentIndex(-1);
}

// The NF-e modes in the order the status reader numbers them: Normal, FS-DA, the company's SVC,
// EPEC.
void TF_eDoc::carregaModos(const QString& svc)
{
    // Blocks the combo's signals while the list is emptied and filled, so the passing index
    // changes are not announced. The order of the four texts must stay as it is, because the
    // status reply's item number is used directly as the index: 2 selects the company's SVC.
    const QSignalBlocker bloqueio(comboModo);
    comboModo->clear();
    comboModo->addItems({QStringLiteral("Normal"), QStringLiteral("FS-DA"), svc, QStringLiteral("EPEC")});
    comboModo->setCurrentIndex(0);
}

// Gives the company of the current row on the active tab, or 0 when the tab has no query or the
// query is closed or empty. With notes of several companies in one load the answer therefore
// changes with the cursor.
double TF_eDoc::empresaDaAtiva() const
{
    platform::Query* q = queryAtiva();
    if (!q || !q->active() || q->isEmpty()) return 0;
    return q->field(QStringLiteral("CODIGO_EMPRESA")).asFloat();
}

// A move to a row of another company takes the client to that company's server and login.
void TF_eDoc::linhaMudou(platform::Dataset& dataset)
{
    // Ignores moves that are not the user's: those made while a query is being opened, those of a
    // query behind another tab, and those on an empty result.
    if (abrindo_ || &dataset != queryAtiva() || dataset.isEmpty()) return;
    if (&dataset == Q_Romaneio) {
        const double romaneio = dataset.field(QStringLiteral("SEQUENCIAL_ROMANEIO")).asFloat();
        // The trip is loaded only when the load changes. Moving between two notes of the same
        // romaneio costs no query here.
        if (romaneio != v_sequencial_romaneio_selecionado) {
            v_sequencial_romaneio_selecionado = romaneio;
            carregarViagemRomaneio(romaneio);
        }
    }
    const double empresa = dataset.field(QStringLiteral("CODIGO_EMPRESA")).asFloat();
    // Nothing to do for a company already configured. A negative value stands for no configuration
    // yet; the first one is left to the gerenciar methods, so a company that prints its own notes
    // is not connected by a mere move of the cursor.
    if (empresaConfigurada_ < 0 || empresa == empresaConfigurada_) return;
    // Always configured again, so no request of this company's rows leaves with the previous
    // company's login: a company without settings gets the configuration's error and a client
    // that refuses every request.
    abreParametros(empresa);
    // Comes after abreParametros, since it takes the modes and the reasons from the row that call
    // opened.
    configuraCliente(empresa);
}

// Pairs each tab with its query by comparing page pointers. Null comes back for a page outside the
// list, so callers test the result before using it.
platform::Query* TF_eDoc::queryAtiva() const
{
    QWidget* pagina = PageControl->currentWidget();
    if (pagina == TabSheetNFe) return Q_NFe;
    if (pagina == TabSheetRomaneio) return Q_Romaneio;
    if (pagina == TabSheetOrdemCompra) return Q_OrdemCompra;
    if (pagina == TabSheetNFSe) return Q_NFSe;
    if (pagina == TabSheetMDFe) return Q_MDFe;
    if (pagina == TabSheetCTe) return Q_Cte;
    if (pagina == TabSheetViagem) return Q_Viagem;
    return nullptr;
}

// The CT-e tab and the trip tab share the CT-e actions, so the button handlers ask this once and
// then choose between two families of hooks.
bool TF_eDoc::abaCTeAtiva() const
{
    QWidget* pagina = PageControl->currentWidget();
    return pagina == TabSheetCTe || pagina == TabSheetViagem;
}

// Only the trip tab has its own CT-e query; from any other tab the answer is the CT-e tab's, so
// this makes sense when abaCTeAtiva is true.
platform::Query* TF_eDoc::consultaCTe() const
{
    return PageControl->currentWidget() == TabSheetViagem ? Q_Viagem : Q_Cte;
}

// Same pairing as queryAtiva, with one difference: the single-note tab has fields and no grid, so
// it gives null there.
platform::DBGrid* TF_eDoc::gridAtiva() const
{
    QWidget* pagina = PageControl->currentWidget();
    if (pagina == TabSheetOrdemCompra) return DBTVOrdemCompra;
    if (pagina == TabSheetRomaneio) return DBTVRomaneio;
    if (pagina == TabSheetNFSe) return DBTVNFSe;
    if (pagina == TabSheetMDFe) return DBTVMDFe;
    if (pagina == TabSheetCTe) return cxGridDBTCTeAvulso;
    if (pagina == TabSheetViagem) return cxGridDBTViagem;
    return nullptr;
}

// Opens one note, runs the window until it is closed and returns the note's state. The parameters
// are read before the note is checked, and an empty result gives company 0. If the note is not
// found, the user is warned and the TNFe comes back as constructed.
TNFe TF_eDoc::gerenciarNFe(qint32 id_nota_fiscal)
{
    TNFe resultado;
    mostraSoAba(TabSheetNFe);
    b_ExportarPlanilha->hide();
    pnlSelecao->hide();
    btnComprovantes->show();
    // While this is true, linhaMudou and the tab change handler do nothing, so opening the query
    // does not start work meant for a shown window.
    abrindo_ = true;
    Q_NFe->close();
    Q_NFe->bind(QStringLiteral("id_nota_fiscal"), id_nota_fiscal).bind(QStringLiteral("codigo_pais"), cliente_->codigoPais());
    Q_NFe->open();
    const bool utilizaNfe = abreParametros(empresaDaAtiva());
    abrindo_ = false;
    V_ExistGuiaRecolhimento = false;
    if (Q_NFe->isEmpty()) {
        platform::Messages::advertencia(kNenhumDocumento);
        return resultado;
    }
    // The cancellation group appears only for a note in situation C.
    GroupBoxCancelamento->setVisible(Q_NFe->field(QStringLiteral("SITUACAO")).asString() == u"C");
    ramoEdoc(utilizaNfe, 605);
    auto& banco = frame::DataModule_Library->Data_Base.connection();
    // For a note of origin FE the purchase order is looked up from the note's sequence, and that
    // order tells whether a collection guide exists. Without an order the flag stays false, as set
    // above.
    if (Q_NFe->field(QStringLiteral("ORIGEM")).asString() == u"FE") {
        if (auto ordem = OrdemCompraDaNota(banco, Q_NFe->field(QStringLiteral("SEQUENCIAL_NOTA")).asFloat()))
            V_ExistGuiaRecolhimento = existeGuiaRecolhimento(banco, *ordem, empresaDaAtiva());
    }
    platform::Dialogs::exec(*this);
    // Read after the window closes, from the row Q_NFe holds then, so a query refreshed during the
    // session gives the caller the new situation.
    resultado.id_nota = Q_NFe->field(QStringLiteral("ID_NOTA_FISCAL")).asInteger();
    resultado.chave_acesso = Q_NFe->field(QStringLiteral("CHAVE_ACESSO")).asString();
    resultado.situacao = Q_NFe->field(QStringLiteral("SITUACAO")).asString();
    resultado.descricao_situacao = Q_NFe->field(QStringLiteral("SITUACAO_NOTA")).asString();
    V_ExistGuiaRecolhimento = false;
    return resultado;
}

// Shows the notes of the loads that the caller has put in key 14 of clausula_in; the query takes
// no other parameter. The key is emptied at the end both after the window and after the warning,
// so these loads do not leak into the next use.
void TF_eDoc::gerenciarRomaneio()
{
    auto& banco = frame::DataModule_Library->Data_Base.connection();
    mostraSoAba(TabSheetRomaneio);
    b_ExportarPlanilha->show();
    btnComprovantes->show();
    abrindo_ = true;
    Q_Romaneio->close();
    Q_Romaneio->open();
    pnlSelecao->show();
    const bool utilizaNfe = abreParametros(empresaDaAtiva());
    abrindo_ = false;
    if (Q_Romaneio->isEmpty()) {
        platform::Messages::advertencia(kNenhumDocumento);
    } else {
        ramoEdoc(utilizaNfe, 600);
        // Set before the window runs, together with one load of the trip. From then on linhaMudou
        // loads it again only for a different romaneio.
        v_sequencial_romaneio_selecionado = Q_Romaneio->field(QStringLiteral("SEQUENCIAL_ROMANEIO")).asFloat();
        carregarViagemRomaneio(v_sequencial_romaneio_selecionado);
        platform::Dialogs::exec(*this);
    }
    frame::LimpaClausulaIn(banco, 14);
}

// Shows the notes of one cattle purchase order. Unlike the other two entries it does not ask
// whether the company uses NF-e: the client is configured in every case where there are notes. The
// two V_ flags are valid only while the window runs and are cleared before and after it.
void TF_eDoc::gerenciarOrdemCompra(qint32 id_ordem_compra)
{
    auto& banco = frame::DataModule_Library->Data_Base.connection();
    mostraSoAba(TabSheetOrdemCompra);
    b_ExportarPlanilha->hide();
    btnComprovantes->hide();
    const int coluna = DBTVOrdemCompra->columnOfField(QStringLiteral("ID_NOTA_FISCAL"));
    // columnOfField gives a negative number when the grid has no such column, and then nothing is
    // hidden.
    if (coluna >= 0) DBTVOrdemCompra->setColumnHidden(coluna, true);
    abrindo_ = true;
    Q_OrdemCompra->close();
    Q_OrdemCompra->bind(QStringLiteral("id_ordem_compra"), id_ordem_compra).open();
    abrindo_ = false;
    pnlSelecao->show();
    V_ValidaSigSifApuracaoFechamentoAbate = false;
    V_ExistGuiaRecolhimento = false;
    if (Q_OrdemCompra->isEmpty()) {
        platform::Messages::advertencia(kNenhumDocumento);
        return;
    }
    const double empresa = empresaDaAtiva();
    // Opened first because configuraCliente reads the modes and reasons from it; the returned flag
    // is not needed here.
    abreParametros(empresa);
    configuraCliente(empresa);
    V_ValidaSigSifApuracaoFechamentoAbate = existeApuracaoAbateFechada(banco, id_ordem_compra);
    V_ExistGuiaRecolhimento = existeGuiaRecolhimento(banco, id_ordem_compra, empresa);
    platform::Dialogs::exec(*this);
    V_ValidaSigSifApuracaoFechamentoAbate = false;
    V_ExistGuiaRecolhimento = false;
}

// Prepares the window each time it is shown. The old failure is cleared first, since that enables
// the buttons again; the check of the server follows and may take them away. The visibility of the
// buttons depends on the tab and on the row, so the gerenciar methods must have chosen both before
// the window is run.
void TF_eDoc::FormShow()
{
    // The server reached through its status query; a failure leaves the console without control
    // of send, cancel and resolve until it is closed.
    FSemControle = false;
    pnlAlerta->hide();
    pnlAlerta->setEnabled(false);
    // Hides the failure panel and, through habilitarBotoes(true, false), enables the operation
    // buttons left disabled by an earlier failure.
    exibirFalhaComunicacao(false, {});
    aplicaPermissaoFSDA();
    verificarComunicacaoManager();
    // The certificate's expiry is asked only of a server that answered and for a configured
    // client. The NFS-e tab asks about the nfse service, the others about nfe.
    if (!FSemControle && cliente_->configurado())
        VerificaVencimentoCertificado(PageControl->currentWidget() == TabSheetNFSe ? QStringLiteral("nfse") : QStringLiteral("nfe"));
    btnTermoCompromisso->setVisible(PageControl->currentWidget() == TabSheetRomaneio);
    // "Documentos" belongs to the notes' and CT-e's tabs: neither the purchase order's nor the
    // manifests' offer it.
    const auto visivel = [this](QWidget* aba) { return PageControl->isTabVisible(PageControl->indexOf(aba)); };
    btnDocumentos->setVisible(visivel(TabSheetNFe) || visivel(TabSheetRomaneio) || visivel(TabSheetViagem)
                              || visivel(TabSheetCTe) || visivel(TabSheetNFSe));
    BtnMonitoramento->setVisible(utilizaSistemaMonitoramento);
    btnDesfazer->setVisible(PageControl->currentWidget() == TabSheetRomaneio);
    // The certificates button needs the single-note tab with a note of origin A in situation A.
    // The tests for an open, filled query come first because field() is read right after them.
    BtnCertificados->setVisible(PageControl->currentWidget() == TabSheetNFe && Q_NFe->active() && !Q_NFe->isEmpty()
                                && Q_NFe->field(QStringLiteral("ORIGEM")).asString() == u"A"
                                && Q_NFe->field(QStringLiteral("SITUACAO")).asString() == u"A");
    mostraBotoesObservacao();
    btnImprimeNota->setEnabled(true);
    carregaPreferenciaImpressora();
    // A missing interval aborts here, and the count is skipped.
    HabilitarControleContingenciaEPEC(true);
    TrataIndicadoresContingencia(formaEmissaoNFe());
    if (PageControl->currentWidget() == TabSheetNFSe) mostraStatusNFSe();
}

// Sends the trips of the marked notes to monitoring after a confirmation. The enabled state is
// tested here too, so a direct call obeys it as a click would.
void TF_eDoc::BtnMonitoramentoClick()
{
    if (!BtnMonitoramento->isEnabled()) return;
    if (!platform::Messages::confirmacao(QStringLiteral("Confirma o envio do XML Viagem para Monitoramento?"))) return;
    // The loads are those of the notes selected now.
    selecionarNFe();
    if (enviarMonitoramentoRomaneios) enviarMonitoramentoRomaneios();
}

// Four buttons with the same caption lead to the same hook; showing only the one of the current
// tab makes them look like one. On the other tabs none is shown.
void TF_eDoc::mostraBotoesObservacao()
{
    QWidget* aba = PageControl->currentWidget();
    btnObservacaoRomaneio->setVisible(aba == TabSheetRomaneio);
    btnObservacaoOrdemCompra->setVisible(aba == TabSheetOrdemCompra);
    btnObservacoesViagem->setVisible(aba == TabSheetViagem);
    btnObservacoesMDFe->setVisible(aba == TabSheetMDFe);
}

// Asks the client for the service status and copies the answer to the labels and the mode list.
// The button's and the timer's state go in through `controle` and are applied back afterwards, so
// the client decides when the button may be used again.
void TF_eDoc::atualizaStatus()
{
    ClienteEdoc::ControleStatus controle{btnAtualizaStatus->isEnabled(), TimerAtualizaStatus->isActive()};
    const auto aplica = [&] {
        btnAtualizaStatus->setEnabled(controle.atualizaHabilitado);
        if (controle.timerAtivo) TimerAtualizaStatus->start();
        else TimerAtualizaStatus->stop();
    };
    std::optional<ClienteEdoc::ConsultaStatus> consulta;
    try {
        consulta = cliente_->atualizarStatusServico(controle, comboModo->currentText());
    } catch (...) {
        // Applied on failure as well; otherwise the button and the timer would keep the state they
        // had before the call.
        aplica();
        throw;
    }
    aplica();
    if (!consulta) return;
    // An expired certificate replaces the status by the failure panel, and the labels keep their
    // former texts.
    if (consulta->certificadoVencido) {
        exibirFalhaComunicacao(true, *consulta->certificadoVencido);
        return;
    }
    const LeituraStatus& l = consulta->leitura;
    lblAmbiente->setText(l.ambiente);
    lblSefaz->setText(l.sefaz);
    lblScan->setText(l.scan);
    // Used only if it fits the list: with four modes the items 0 to 3 are accepted, and a higher
    // one leaves the selection alone.
    if (l.itemModo && *l.itemModo < comboModo->count()) comboModo->setCurrentIndex(*l.itemModo);
    // Keeps the mode last shown from the server, apart from what the user may select in the combo
    // afterwards.
    itemModoServidor = comboModo->currentIndex();
    // Item 0 is Normal; for every other mode the box for the contingency reason is shown.
    GroupBoxMotivoContingencia->setVisible(comboModo->currentIndex() != 0);
}

// Displays a reply already received. The `console::` prefix is needed: inside the class the plain
// name would find this method and not the function of the same name that reads the text.
void TF_eDoc::ExibirStatusManager(const QString& resposta)
{
    const StatusManager s = console::ExibirStatusManager(resposta);
    lblAmbiente->setText(s.ambiente);
    lblSefaz->setText(s.sefaz);
    if (s.itemModo < comboModo->count()) comboModo->setCurrentIndex(s.itemModo);
    itemModoServidor = comboModo->currentIndex();
    GroupBoxMotivoContingencia->setVisible(s.motivoVisivel);
}

// Switches the lower part of the window between failure and normal work. The style comes from the
// free function of the same name, and the panels and buttons follow `mostra`. Calling it with
// false and an empty text is how FormShow resets the window.
void TF_eDoc::exibirFalhaComunicacao(bool mostra, const QString& texto)
{
    const EstiloFalha estilo = console::exibirFalhaComunicacao(texto);
    QFont fonte = MemoMensagemFalhaComunicacao->font();
    fonte.setPointSize(estilo.tamanhoFonte);
    fonte.setBold(estilo.negrito);
    MemoMensagemFalhaComunicacao->setFont(fonte);
    MemoMensagemFalhaComunicacao->setPlainText(estilo.texto);
    // setAlignment works on the paragraphs under the selection, so all the text is selected first.
    // Moving the cursor to the start then drops the selection and shows the message from its
    // beginning.
    MemoMensagemFalhaComunicacao->selectAll();
    MemoMensagemFalhaComunicacao->setAlignment(estilo.alinhamento);
    MemoMensagemFalhaComunicacao->moveCursor(QTextCursor::Start);
    pnlStatusComunicacaoManager->setVisible(mostra);
    GroupBoxProgresso->setVisible(!mostra);
    // The status group returns only if the print panel is not in use; the two are alternatives
    // chosen by ramoEdoc.
    GroupBoxEdoc->setVisible(!mostra && !pnlImpressao->isVisible());
    habilitarBotoes(!mostra, mostra);
}

// Enables or disables the operation buttons as a group. With `reabilita` the observation,
// document, term and receipt buttons are enabled again afterwards: (false, true) leaves just those
// seven usable, which is the state during a communication failure. (false, false) disables the
// whole group while a send is running.
void TF_eDoc::habilitarBotoes(bool habilita, bool reabilita)
{
    for (QPushButton* b : {btnEnvia, btnResolve, btnCancela, btnImprime, btnPreview, btnReenviaEmail, btnExporta,
                           btnInutiliza, btnEncerra, btnAtualizaStatus, btnObservacaoRomaneio, btnObservacaoOrdemCompra,
                           btnObservacoesViagem, btnObservacoesMDFe, btnDocumentos, btnTermoCompromisso, btnComprovantes,
                           BtnMonitoramento, btnDesfazer})
        b->setEnabled(habilita);
    if (reabilita)
        for (QPushButton* b : {btnObservacaoRomaneio, btnObservacaoOrdemCompra, btnObservacoesViagem, btnObservacoesMDFe,
                               btnDocumentos, btnTermoCompromisso, btnComprovantes})
            b->setEnabled(true);
}

// Hands the three facts about the choice to the rule of the same name: whether the manager's
// printing is ticked, the item's index and its text. The index is passed as well because an empty
// selection has -1.
QString TF_eDoc::ImpressoraSelecionadaEdoc() const
{
    return console::ImpressoraSelecionadaEdoc(CheckUtilizaImpressaoEdoc->isChecked(), ComboBoxImpressoras->currentIndex(),
                                              ComboBoxImpressoras->currentText());
}

// Stops the operation when the server is out of control. The warning names the process, and Abort
// then unwinds the click handler, so the code after the call can assume that control exists.
void TF_eDoc::verificaSemControle(ProcessoControlado processo) const
{
    if (!FSemControle) return;
    platform::Messages::advertencia(MensagemSemControle(processo));
    throw platform::Abort();
}

// Send, resolve and cancel: the refusal while the server is out of control; the families' own
// steps follow it.
void TF_eDoc::btnEnviaClick()
{
    // The billing date is verified before the control test, in sending, resolving and cancelling
    // alike.
    VerificarDataFaturamentoRomaneio();
    verificaSemControle(ProcessoControlado::Envio);
    if (abaCTeAtiva()) {
        if (enviaCTe) enviaCTe();
        return;
    }
    const auto& envia = PageControl->currentWidget() == TabSheetNFSe ? enviaNFSe : enviaNFe;
    // Checked before the buttons are disabled, so a missing hook or tab query changes nothing on
    // the screen.
    if (!envia || !queryAtiva()) return;
    // Disabled during the send so that a second click cannot start another one. The guard below
    // enables them again on return or on an exception.
    habilitarBotoes(false, false);
    const auto reabilita = qScopeGuard([this] { habilitarBotoes(true, false); });
    envia();
    // Reached only when the send returned normally; an exception skips the e-mails.
    emailsDoRomaneio();
}
void TF_eDoc::btnResolveClick()
{
    VerificarDataFaturamentoRomaneio();
    verificaSemControle(ProcessoControlado::Resolver);
    if (abaCTeAtiva()) {
        if (resolveCTe) resolveCTe();
        return;
    }
    // The NFS-e tab has its own hook; the remaining tabs outside the CT-e family use the NF-e one.
    const auto& resolve = PageControl->currentWidget() == TabSheetNFSe ? resolveNFSe : resolveNFe;
    if (resolve && queryAtiva()) resolve();
}
void TF_eDoc::btnCancelaClick()
{
    VerificarDataFaturamentoRomaneio();
    verificaSemControle(ProcessoControlado::Cancelamento);
    if (abaCTeAtiva()) {
        if (cancelaCTe) cancelaCTe();
        return;
    }
    // One hook serves every tab outside the CT-e family, the NFS-e tab included, so it has to find
    // out the tab for itself.
    if (cancelarFacade && queryAtiva()) cancelarFacade();
}

// Resending does not ask for control of the server, unlike sending and cancelling. On the romaneio
// tab the carrier's e-mail and the shipping file follow, as after a send.
void TF_eDoc::btnReenviaClick()
{
    if (abaCTeAtiva()) {
        if (reenviaEmailCTe) reenviaEmailCTe();
        return;
    }
    const auto& reenvia = PageControl->currentWidget() == TabSheetNFSe ? reenviarEmailNFSe : reenviarEmailFacade;
    if (!reenvia || !queryAtiva()) return;
    reenvia();
    emailsDoRomaneio();
}

// The carrier e-mail, then the shipping-data files, only while the romaneio tab is shown.
void TF_eDoc::emailsDoRomaneio()
{
    if (PageControl->currentWidget() != TabSheetRomaneio) return;
    if (EnviarEmailTransportadora) EnviarEmailTransportadora();
    if (enviarArquivoExpedicao) enviarArquivoExpedicao();
}

// Refreshes the status by the family of the current tab. With country code 5860 nothing is asked.
// An error goes to the progress log in red, after an empty line that sets it apart, instead of
// opening a box; Abort is passed on because it is not an error to report.
void TF_eDoc::btnAtualizaStatusClick()
{
    if (cliente_->codigoPais() == 5860) return;
    try {
        if (abaCTeAtiva()) {
            if (atualizaStatusCTe) atualizaStatusCTe();
            return;
        }
        if (PageControl->currentWidget() == TabSheetMDFe) {
            if (atualizaStatusMDFe) atualizaStatusMDFe();
            return;
        }
        atualizaStatus();
    } catch (const platform::Abort&) {
        throw;
    } catch (const std::exception& e) {
        exibirLog({}, kVermelho);
        exibirLog(QString::fromUtf8(e.what()), kVermelho);
    }
}

// The selection buttons act on the first visible of the Ordem de Compra, Romaneio and MDF-e tabs.
platform::Query* TF_eDoc::consultaDaSelecao() const
{
    // Visibility is tested, not the current tab; after mostraSoAba both mean the same. On the
    // single-note, NFS-e, CT-e and trip tabs the result is null and the selection buttons do
    // nothing.
    if (PageControl->isTabVisible(PageControl->indexOf(TabSheetOrdemCompra))) return Q_OrdemCompra;
    if (PageControl->isTabVisible(PageControl->indexOf(TabSheetRomaneio))) return Q_Romaneio;
    if (PageControl->isTabVisible(PageControl->indexOf(TabSheetMDFe))) return Q_MDFe;
    return nullptr;
}

// Select all / unselect all: the query read again (marks on rows the grid hides go back to their
// defaults), then every row the grid shows marked, in the grid's order. On the romaneio tab more
// than 50 rows ask whether only the first 50 are selected.
void TF_eDoc::marcaTodos(bool marca)
{
    platform::Query* q = consultaDaSelecao();
    if (!q) return;
    // Keeps linhaMudou quiet while the query is closed and opened, so the client is not configured
    // again merely because the rows were read.
    abrindo_ = true;
    q->close();
    q->open();
    abrindo_ = false;
    bool soPrimeiras = false;
    // Asked only when marking, only for the romaneio and only above the limit: 50 rows are marked
    // without a question, 51 bring it up.
    if (marca && q == Q_Romaneio && q->recordCount() > kLimiteSelecaoRomaneio)
        soPrimeiras = platform::Messages::confirmacao(QStringLiteral("Deseja selecionar apenas as 50 primeiras NFe´s ?"),
                                                      QStringLiteral("Atenção"));
    // One mark per row of the grid. Unmarking three rows uses 0, 0, 0; marking leaves it to
    // MarcasSelecionarTodos to apply the limit when the user accepted it.
    const QVector<int> marcas = marca ? MarcasSelecionarTodos(q->recordCount(), soPrimeiras) : QVector<int>(q->recordCount(), 0);
    // The controls are detached during the loop, so the grid does not follow every row. They must
    // be attached again on both ways out, hence the catch that does so and rethrows.
    q->disableControls();
    try {
        marcasEmLote([&] {
            q->first();
            // Stops at the end of the rows or of the marks, whichever comes first, so the vector
            // is not read past its end.
            for (int i = 0; !q->eof() && i < marcas.size(); ++i, q->next()) {
                q->edit();
                q->field(QStringLiteral("SEL")).setValue(marcas[i]);
                q->post();
            }
            q->first();
        });
    } catch (...) {
        q->enableControls();
        throw;
    }
    q->enableControls();
}

void TF_eDoc::inverteSelecao()
{
    // Turns each mark over through frame::InverteSelecao, within the same batch wrapper as
    // marcaTodos but without reading the query again, so the user's current marks are the starting
    // point.
    if (platform::Query* q = consultaDaSelecao()) marcasEmLote([q] { frame::InverteSelecao(*q, QStringLiteral("SEL")); });
}

// Writes the ids of the chosen notes to key 1 and opens the detail query over them. The result
// belongs to the window and is valid until the next call. With nothing chosen, or on a tab not
// handled here such as MDF-e, the keys stay empty and so does the query; callers have to expect
// that.
platform::Query* TF_eDoc::selecionarNFe()
{
    auto& banco = frame::DataModule_Library->Data_Base.connection();
    // Both keys are emptied first, so notes and titles of an earlier selection do not mix with
    // this one.
    frame::LimpaClausulaIn(banco, 1);
    frame::LimpaClausulaIn(banco, 10);
    QWidget* pagina = PageControl->currentWidget();
    if (pagina == TabSheetNFe) {
        if (Q_NFe->active() && !Q_NFe->isEmpty()) frame::GravaClausulaIn(banco, 1, Q_NFe->field(QStringLiteral("ID_NOTA_FISCAL")).asFloat());
    } else if (pagina == TabSheetNFSe) {
        // The row shown, and its title for the boleto steps.
        if (Q_NFSe->active() && !Q_NFSe->isEmpty()) {
            frame::GravaClausulaIn(banco, 1, Q_NFSe->field(QStringLiteral("ID_NOTA_FISCAL")).asFloat());
            const platform::Field& titulo = Q_NFSe->field(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"));
            // Key 10 is written only by the NFS-e tab, and only when the note has a title;
            // otherwise it stays empty.
            if (!titulo.isNull()) frame::GravaClausulaIn(banco, 10, titulo.asFloat());
        }
    } else if (pagina == TabSheetRomaneio || pagina == TabSheetOrdemCompra) {
        platform::Query* q = pagina == TabSheetRomaneio ? Q_Romaneio : Q_OrdemCompra;
        QVariantList ids;
        int reentregas = 0;
        const platform::Field& sel = q->field(QStringLiteral("SEL"));
        const platform::Field& id = q->field(QStringLiteral("ID_NOTA_FISCAL"));
        // Only the romaneio's query has this column. For the purchase order the pointer is null
        // and no re-delivery is counted.
        const platform::Field* reentrega = q->findField(QStringLiteral("REENTREGA"));
        for (int linha = 0; linha < q->recordCount(); ++linha) {
            // valueAt reads a row by its number without moving the cursor, so the current row
            // stays put and no scroll event is fired. A null mark counts as not selected.
            const QVariant marca = q->valueAt(linha, sel);
            if (marca.isNull() || marca.toInt() != 1) continue;
            ids << q->valueAt(linha, id);
            if (reentrega && q->valueAt(linha, *reentrega).toString() == u"Sim") ++reentregas;
        }
        if (!ids.isEmpty()) frame::GravaClausulaInNumeros(banco, 1, ids);
        // Counts the marked notes whose order is re-delivered: three marked, two of them "Sim",
        // gives 2. The other tabs leave the previous count as it was.
        if (pagina == TabSheetRomaneio) V_QtdeReentradaSelecionado = reentregas;
    }
    // Closed and opened again after the keys are written, because the SQL reads key 1 only at the
    // moment of opening.
    Q_NFeSelecionada->close();
    Q_NFeSelecionada->open();
    return Q_NFeSelecionada;
}

} // namespace tulva::fiscal_docs::console
