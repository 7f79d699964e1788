// "Título Pagar Detalhe": the payable title's form, its show step, exits, lookups, save and close.
#include "payables/detail/TF_Titulo_Pagar_Detalhe.h"

#include "payables/detail/HistoricoPagamentoTitulo.h"

#include "entry_notes/base/JanelasNotaEntrada.h"
#include "payables/detail/JanelasTituloPagarDetalhe.h"
#include "payables/detail/ModalidadesTituloPagar.h"
#include "payables/detail/RegrasCustoPagar.h"
#include "payables/detail/TF_Titulo_Pagar_Detalhe_Custo.h"
#include "payables/detail/OcorrenciasTituloPagar.h"
#include "payables/detail/TF_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "payables/detail/TF_Titulo_Pagar_Ocorrencia.h"
#include "payables/detail/AnexosTituloPagar.h"
#include "payables/detail/TF_Titulo_Pagar_Detalhe_Anexos.h"
#include "payables/detail/TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.h"
#include "payables/detail/TF_Titulo_Pagar_Vencimentos_Notas_Entrada.h"
#include "entry_notes/base/AnexosNotaEntrada.h"
#include "frame/LinhaGravada.h"
#include "frame/Controles.h"
#include "frame/Rotinas.h"
#include "frame/TF_PesquisaGlobal.h"
#include "frame/TF_PesquisaGlobal5.h"
#include "payables/titles/FormatoValor.h"
#include "payables/titles/TF_Titulo_Pagar.h"
#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/Numbers.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Query.h"
#include "platform/Uncaught.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QScopeGuard>
#include <QToolBar>

namespace tulva::payables::detail {

using namespace Qt::StringLiterals;

namespace {

// The later windows of the title's tabs (cost split, modality rows, occurrences, attachments,
// entry-note due dates): their buttons stay disabled until their windows exist.
const QString kAindaNao = u"Ainda não disponível"_s;

const char* const kSqlEmpresa = R"(
    SELECT /*PRG# 4043*/ e.codigo_empresa AS "Código Empresa", e.razao_social AS "Razão Social"
      FROM tulva_fis.empresa e
     WHERE e.codigo_empresa IN (SELECT p.codigo_empresa FROM tulva.empresas_permitidas p
                                 WHERE p.username = tulva.usuario_banco()))";
const char* const kSqlEspecie = R"(
    SELECT /*PRG# 4043*/ e.descricao AS "Descrição", e.codigo_especie AS "Código"
      FROM tulva_fin.especie_titulo e
     WHERE EXISTS (SELECT 1 FROM tulva_fin.especie_titulo_usuario u
                    WHERE u.id_especie_titulo = e.sequencial_especie_titulo
                      AND u.usuario = upper(trim(tulva.usuario_banco())))
     ORDER BY e.descricao)";
const char* const kSqlFornecedor = R"(
    SELECT /*PRG# 4043*/ f.razao_social AS "Nome", f.codigo_fornecedor AS "Código", f.cgc AS "CNPJ",
           f.nome_fantasia AS "Nome Fantasia"
      FROM tulva_mat.fornecedor f
      JOIN tulva_ven.v_entidade v ON v.id_entidade = f.id_entidade
     WHERE f.situacao = 'A')";
const char* const kSqlBanco = R"(
    SELECT /*PRG# 4043*/ b.nome AS "Banco", b.codigo_banco AS "Código"
      FROM tulva_fin.banco b
     WHERE upper(b.nome) LIKE :wordsearch
     ORDER BY 1)";
const char* const kSqlIndice = R"(
    SELECT /*PRG# 4043*/ i.descricao AS "Descricao", i.codigo_indice AS "Código"
      FROM tulva_fin.indice i
     ORDER BY 1)";
const char* const kSqlTabelaRateio = R"(
    SELECT /*PRG# 4043*/ r.id_tabela_rateio AS "Tabela", r.descricao AS "Descrição"
      FROM tulva_ger.tabela_rateio r)";

// The entry notes behind a title, by three links: the title's own note (a note without due-date
// rows), the notes whose due-date rows name the title, and the notes of the cattle settlements
// whose payment rows name it; a title a settlement pays lists only the settlement's notes. What
// was paid: the note's total for the first and the last, the due-date rows' paid values for the
// second. The advance: the title's value for an advance title of its own note, the paid values of
// the note's due-date rows of advance titles, the settlement's advance. The orders: those the note
// delivered (at most 250 characters), or the settlement's cattle purchase order and its date.
const char* const kSqlNotas = R"(
    SELECT /*PRG# 4043*/ n.sequencial_nota_entrada, n.nota_entrada, n.especie, n.serie, n.data_entrada,
           n.data_emissao,
           CASE WHEN n.sequencial_categoria_entrada IS NOT NULL
                THEN n.sequencial_categoria_entrada || ' - ' || coalesce(c.descricao, '') END AS categoria,
           n.valor_total, l.valor_pago, l.valor_adiantamento,
           CASE WHEN l.id_ordem_compra_gado IS NOT NULL
                THEN concat_ws(' - ', l.id_ordem_compra_gado, to_char(og.data_emissao, 'DD/MM/YYYY'))
                ELSE substr(tulva_mat_pkg_ordem_compra_entregue.concatena_ordem_compra(n.sequencial_nota_entrada), 1, 250)
           END AS ordem_compra
      FROM (SELECT t.sequencial_nota_entrada, ne.valor_total AS valor_pago,
                   CASE WHEN t.origem = 'A' THEN t.valor ELSE 0 END AS valor_adiantamento,
                   CAST(NULL AS numeric) AS id_ordem_compra_gado
              FROM tulva_fin.titulo_pagar t
              JOIN tulva_mat.nota_entrada ne ON ne.sequencial_nota_entrada = t.sequencial_nota_entrada
             WHERE t.sequencial_titulo_pagar = :chave
               AND NOT EXISTS (SELECT 1 FROM tulva_mat.vencimentos_nota v
                                WHERE v.sequencial_nota_entrada = t.sequencial_nota_entrada)
               AND NOT EXISTS (SELECT 1 FROM tulva_pec.acerto_forma_pagamento f
                                WHERE f.sequencial_titulo_pagar = :chave)
            UNION
            SELECT v.sequencial_nota_entrada, sum(v.valor_pago),
                   (SELECT coalesce(sum(va.valor_pago), 0)
                      FROM tulva_mat.vencimentos_nota va
                      JOIN tulva_fin.titulo_pagar ta ON ta.sequencial_titulo_pagar = va.sequencial_titulo_pagar
                     WHERE va.sequencial_nota_entrada = v.sequencial_nota_entrada AND ta.origem = 'A'),
                   CAST(NULL AS numeric)
              FROM tulva_mat.vencimentos_nota v
             WHERE v.sequencial_titulo_pagar = :chave
               AND NOT EXISTS (SELECT 1 FROM tulva_pec.acerto_forma_pagamento f
                                WHERE f.sequencial_titulo_pagar = :chave)
             GROUP BY v.sequencial_nota_entrada
            UNION
            SELECT an.sequencial_nota_entrada, ne.valor_total, a.valor_adiantamento, a.id_ordem_compra_gado
              FROM tulva_pec.acerto a
              JOIN tulva_pec.acerto_nota_fiscal an ON an.id_acerto = a.id_acerto
              JOIN tulva_mat.nota_entrada ne ON ne.sequencial_nota_entrada = an.sequencial_nota_entrada
             WHERE a.id_acerto IN (SELECT f.id_acerto FROM tulva_pec.acerto_forma_pagamento f
                                    WHERE f.sequencial_titulo_pagar = :chave)) l
      JOIN tulva_mat.nota_entrada n ON n.sequencial_nota_entrada = l.sequencial_nota_entrada
      LEFT JOIN tulva_mat.categoria_nota_entrada c ON c.numero = n.sequencial_categoria_entrada
      LEFT JOIN tulva_pec.ordem_compra_gado og ON og.id_ordem_compra_gado = l.id_ordem_compra_gado
     ORDER BY n.sequencial_nota_entrada)";

// What the show step reads besides the row, in one statement: the settings, the company's change
// right, the user's cost-split right and collection place, and which tabs have rows (the payment
// history, the conversion, the electronic payments cancelled, the advance titles that paid it).
const char* const kSqlContexto = R"(
    SELECT /*PRG# 4043*/
           coalesce(c.aprovacao_pagamento, 0) AS aprovacao_pagamento,
           coalesce(c.utiliza_replicacao_dados, 0) AS utiliza_replicacao_dados,
           coalesce(c.utiliza_academico, 0) AS utiliza_academico,
           coalesce(c.calculo_faturamento, '') AS calculo_faturamento,
           coalesce(c.plano_contas_unificado, 0) AS plano_contas_unificado,
           coalesce((SELECT p.altera_titulo_pagar FROM tulva_fin.parametros p WHERE p.codigo_empresa = :empresa), 0)
             AS altera_titulo_pagar,
           (SELECT f.alterar_distribuicao FROM tulva_rh.funcionario f
             WHERE upper(trim(f.username)) = upper(trim(tulva.usuario_banco())) LIMIT 1) AS alterar_distribuicao,
           (SELECT l.codigo_empresa_local FROM tulva_fin.parametro_local_cobranca l
              JOIN tulva_fis.empresa e ON e.codigo_empresa = l.codigo_empresa_local
             WHERE l.codigo_empresa = :empresa AND upper(l.usuario) = upper(tulva.usuario_banco())) AS local_cobranca,
           (SELECT e.razao_social FROM tulva_fin.parametro_local_cobranca l
              JOIN tulva_fis.empresa e ON e.codigo_empresa = l.codigo_empresa_local
             WHERE l.codigo_empresa = :empresa AND upper(l.usuario) = upper(tulva.usuario_banco())) AS razao_local_cobranca,
           EXISTS (SELECT 1 FROM tulva_fin.v_pago_titulo_pagar v WHERE v.sequencial_titulo_pagar = :chave) AS historico,
           EXISTS (SELECT 1 FROM tulva_fin.item_conversao_pagar i
                    WHERE :chave IN (i.sequencial_titulo_pagar_origem, i.sequencial_titulo_pagar)) AS conversao,
           EXISTS (SELECT 1 FROM tulva_fin.historico_cancelamento_pagfor h WHERE h.sequencial_titulo_pagar = :chave)
             AS cancelamento_pagfor,
           EXISTS (SELECT 1 FROM tulva_fin.pagamento_tit_com_adiantamento p
                     JOIN tulva_fin.titulo_pagar a ON a.sequencial_titulo_pagar = p.sequencial_titulo_adiantamento
                    WHERE p.sequencial_titulo_pagar = :chave) AS adiantamentos,
           current_date AS hoje
      FROM (SELECT 1) um
      LEFT JOIN tulva.config_tulva c ON true
     LIMIT 1)";

// The minimum term of the due date at closing: the local company's days, replaced by the
// smallest of the commitments of the title's cost split when one is set (0 or more); whether the
// title is a conversion's destination.
const char* const kSqlPrazo = R"(
    SELECT /*PRG# 4043*/
           coalesce((SELECT p.dias_minimo_vencimento FROM tulva_fin.parametros p WHERE p.codigo_empresa = :local), 0)
             AS dias_minimo,
           coalesce((SELECT min(pe.dias_minimo_vencimento)
                       FROM tulva_fin.custo_titulo_pagar c
                       JOIN tulva_fin.parametros p ON p.codigo_empresa = :empresa
                       JOIN tulva_fin.parametros_empenho pe ON pe.codigo_empresa = p.codigo_empresa
                                                           AND pe.codigo_empenho = c.codigo_empenho
                      WHERE c.sequencial_titulo_pagar = :chave), -1) AS dias_empenho,
           EXISTS (SELECT 1 FROM tulva_fin.item_conversao_pagar i WHERE i.sequencial_titulo_pagar = :chave)
             AS destino_conversao)";

bool vazio(const QVariant& v) { return platform::isNull(v) || v.toString().trimmed().isEmpty(); }

// The cost rows of one title by object, with the object's, commitment's and history's texts (a
// row whose commitment does not exist is not listed).
const char* const kSqlCusto = R"(
    SELECT /*PRG# 4044*/ c.id_custo_titulo_pagar, c.sequencial_titulo_pagar, c.codigo_empenho, c.codigo_objeto_custo,
           c.valor, c.origem, c.observacao, c.id_historico,
           CASE WHEN o.codigo_objeto_custo IS NOT NULL
                THEN '(' || trim(c.codigo_objeto_custo::text) || ') ' || trim(o.descricao) END AS descricao_objeto_custo,
           '(' || trim(c.codigo_empenho::text) || ') ' || trim(e.descricao) AS descricao_empenho,
           h.codigo_historico, h.descricao AS descricao_historico
      FROM tulva_fin.custo_titulo_pagar c
      JOIN tulva_ger.empenho e ON e.codigo_empenho = c.codigo_empenho
      LEFT JOIN tulva_ger.objeto_custo o ON o.codigo_objeto_custo = c.codigo_objeto_custo
      LEFT JOIN tulva_fis.historico h ON h.id_historico = c.id_historico
     WHERE c.sequencial_titulo_pagar = :chave
     ORDER BY c.codigo_objeto_custo, c.id_custo_titulo_pagar)";
// What is distributed of the stored title; no row without cost rows.
const char* const kSqlTotalCusto = R"(
    SELECT /*PRG# 4044*/ sum(c.valor) AS valor_distribuido, t.valor - sum(c.valor) AS a_distribuir
      FROM tulva_fin.custo_titulo_pagar c
      JOIN tulva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = c.sequencial_titulo_pagar
     WHERE c.sequencial_titulo_pagar = :chave
     GROUP BY t.valor)";

} // namespace

void RegistraJanelaDetalhe()
{
    titles::Fabricas().detalhe = [](titles::TF_Titulo_Pagar& lista) -> titles::DetalheTituloPagar* {
        return new TF_Titulo_Pagar_Detalhe(lista);
    };
    entry_notes::FabricaTitulosPagar() = [] { return std::make_unique<JanelasTituloPagarDetalhe>(); };
}

TF_Titulo_Pagar_Detalhe::TF_Titulo_Pagar_Detalhe(titles::TF_Titulo_Pagar& lista)
    : TF_DetailGrid2(&lista), lista_(lista)
{
    using platform::Arrange, platform::at, platform::grow;
    setObjectName(u"F_Titulo_Pagar_Detalhe"_s);
    setWindowTitle(u"Título Pagar Detalhe"_s);
    Q_TituloPagar = lista.Q_TituloPagar;
    DS_TituloPagar = lista.DS_TituloPagar;
    platform::FormBuilder ui(this, Q_TituloPagar->database());
    const auto campo = [this](const char* nome) { return platform::Bound{DS_TituloPagar, QString::fromLatin1(nome)}; };
    const auto texto = [](platform::DBEdit* e) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        return e;
    };
    const auto botao = [](platform::Area& a, const char* nome, platform::Place lugar) {
        QPushButton* b = a.button(QString::fromLatin1(nome), u"..."_s, lugar);
        b->setFixedWidth(26);
        return b;
    };

    // After "&Sair", past a divider.
    ToolBar1->addSeparator()->setObjectName(u"Divisor"_s);
    B_GerarParcelas = AdicionaBotao(u"B_GerarParcelas"_s, u"G&erar Parcelas"_s, u"Gera as parcelas do título"_s);
    // Enabled by the control states; the dialog comes with the list's slot.
    if (!titles::Fabricas().gerarParcelas) B_GerarParcelas->setToolTip(u"Gera as parcelas do título ("_s + kAindaNao + u")"_s);
    ui.on(B_GerarParcelas, [this] { B_GerarParcelasClick(); });

    Q_NotaEntrada = ui.query("Q_NotaEntrada", QString::fromUtf8(kSqlNotas));
    // The title's cost rows, cached; the descriptions derived; ORIGEM never written here.
    Q_Custo_Titulo_Pagar = ui.query("Q_Custo_Titulo_Pagar", QString::fromUtf8(kSqlCusto));
    Q_Custo_Titulo_Pagar->setCachedUpdates(true);
    auto* upd = new platform::UpdateSql(this);
    upd->setObjectName(u"Upd_Custo_Titulo_Pagar"_s);
    upd->insertSql = uR"(
        INSERT INTO tulva_fin.custo_titulo_pagar /*PRG# 4044*/
               (sequencial_titulo_pagar, codigo_objeto_custo, codigo_empenho, valor, id_custo_titulo_pagar, observacao, id_historico)
        VALUES (:SEQUENCIAL_TITULO_PAGAR, :CODIGO_OBJETO_CUSTO, :CODIGO_EMPENHO, COALESCE(CAST(:VALOR AS numeric), 0),
                :ID_CUSTO_TITULO_PAGAR, :OBSERVACAO, :ID_HISTORICO))"_s;
    upd->modifySql = uR"(
        UPDATE tulva_fin.custo_titulo_pagar /*PRG# 4044*/
           SET sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR, codigo_objeto_custo = :CODIGO_OBJETO_CUSTO,
               codigo_empenho = :CODIGO_EMPENHO, valor = COALESCE(CAST(:VALOR AS numeric), 0),
               id_custo_titulo_pagar = :ID_CUSTO_TITULO_PAGAR, observacao = :OBSERVACAO, id_historico = :ID_HISTORICO
         WHERE id_custo_titulo_pagar = :OLD_ID_CUSTO_TITULO_PAGAR)"_s;
    upd->deleteSql = u"DELETE FROM tulva_fin.custo_titulo_pagar /*PRG# 4044*/ WHERE id_custo_titulo_pagar = :OLD_ID_CUSTO_TITULO_PAGAR"_s;
    Q_Custo_Titulo_Pagar->setUpdateObject(upd);
    Q_Custo = Q_Custo_Titulo_Pagar;
    DS_Custo_Titulo_Pagar = ui.source("DS_Custo_Titulo_Pagar", Q_Custo_Titulo_Pagar);
    Q_Custo_Titulo_Pagar->afterInsert = [this](platform::Dataset&) { Q_Custo_Titulo_PagarAfterInsert(); };
    Q_Custo_Titulo_Pagar->beforePost = [this](platform::Dataset&) { Q_Custo_Titulo_PagarBeforePost(); };
    Q_Custo_Titulo_Pagar->beforeDelete = [this](platform::Dataset&) { Q_Custo_Titulo_PagarBeforeDelete(); };
    Q_Custo_Titulo_Pagar->afterPost = [this](platform::Dataset&) { GeraCustoTituloPagar(); };
    Q_Custo_Titulo_Pagar->afterOpen = [](platform::Dataset& d) {
        if (platform::Field* f = d.findField(u"VALOR"_s)) f->displayFormat = u"##,###,##0.00"_s;
    };
    Q_Custo_Titulo_Pagar->afterScroll = [this](platform::Dataset&) { ReabreTotaisCusto(); };
    Q_Total_Custo = ui.query("Q_Total_Custo", QString::fromUtf8(kSqlTotalCusto));
    Q_Titulo_Modalidade = ui.query("Q_Titulo_Modalidade", SqlTituloModalidade());
    Q_Titulo_Modalidade->setCachedUpdates(true);
    Q_Titulo_Modalidade->setUpdateObject(CriaUpdTituloModalidade(this));
    DS_Titulo_Modalidade = ui.source("DS_Titulo_Modalidade", Q_Titulo_Modalidade);
    Q_Titulo_Modalidade->afterOpen = [](platform::Dataset& d) {
        for (const QString& c : {u"VALOR"_s, u"VALOR_DOCUMENTO"_s, u"VALOR_RECEITA_BRUTA_ACUMULADA"_s, u"VALOR_HONORARIO"_s,
                                 u"VALOR_OUTRAS_ENTIDADES"_s})
            if (platform::Field* f = d.findField(c)) f->displayFormat = u"##,###,##0.00"_s;
    };
    Q_Total_Modalidade = ui.query("Q_Total_Modalidade", SqlTotalModalidade());
    // A new row's defaults and the checks before a row is written are the modality window's.
    Q_Titulo_Modalidade->afterInsert = [this](platform::Dataset&) {
        if (F_Titulo_Pagar_Detalhe_Modalidade)
            F_Titulo_Pagar_Detalhe_Modalidade->DepoisDeInserir(*Q_Titulo_Modalidade, ReabreTotaisModalidade());
    };
    Q_Titulo_Modalidade->beforePost = [this](platform::Dataset&) {
        if (F_Titulo_Pagar_Detalhe_Modalidade)
            F_Titulo_Pagar_Detalhe_Modalidade->AntesDeGravar(*Q_Titulo_Modalidade, ReabreTotaisModalidade());
    };

    platform::Area corpo = ui.area(Corpo, Arrange::Column);
    platform::Area cab = corpo.panel("pnlCabecalho", Arrange::Grid);
    pnlCabecalho = cab.widget();
    int l = 0;
    texto(cab.edit(u"DBEdit_Chave"_s, campo("SEQUENCIAL_TITULO_PAGAR"), u"Chave"_s, at(l, 1)));
    DBEdit13 = cab.edit(QString::fromLatin1(nomes::Local), campo("CODIGO_EMPRESA_LOCAL"), u"Local"_s, at(l, 5));
    B_Local = botao(cab, nomes::B_Local, at(l, 6));
    texto(cab.edit(u"DBEdit_RazaoLocal"_s, campo("RAZAO_SOCIAL_LOCAL"), {}, at(l, 7)));
    ++l;
    DBEdit20 = cab.edit(QString::fromLatin1(nomes::Empresa), campo("CODIGO_EMPRESA"), u"Empresa"_s, at(l, 1));
    b_Empresa = botao(cab, nomes::B_Empresa, at(l, 2));
    texto(cab.edit(u"DBEdit_RazaoEmpresa"_s, campo("RAZAO_SOCIAL_EMPRESA"), {}, at(l, 3)));
    DBEdit15 = cab.edit(QString::fromLatin1(nomes::Especie), campo("CODIGO_ESPECIE"), u"Espécie"_s, at(l, 5));
    B_Especie = botao(cab, nomes::B_Especie, at(l, 6));
    texto(cab.edit(u"DBEdit_DescricaoEspecie"_s, campo("DESCRICAO_ESPECIE_TITULO"), {}, at(l, 7)));
    ++l;
    DBEdit1 = cab.edit(QString::fromLatin1(nomes::Numero), campo("NUMERO_TITULO"), u"Número"_s, at(l, 1));
    DBEdit2 = cab.edit(QString::fromLatin1(nomes::Fornecedor), campo("CODIGO_FORNECEDOR"), u"Fornecedor"_s, at(l, 5));
    b_Fornecedor = botao(cab, nomes::B_Fornecedor, at(l, 6));
    texto(cab.edit(u"DBEdit_RazaoFornecedor"_s, campo("RAZAO_SOCIAL_FORNECEDOR"), {}, at(l, 7)));
    ++l;
    texto(cab.edit(u"DBEdit_Cnpj"_s, campo("CGC_FORNECEDOR"), u"CNPJ"_s, at(l, 5)));
    DBEdit18 = cab.edit(QString::fromLatin1(nomes::Contrato), campo("ID_CONTRATO"), u"Contrato"_s, at(l, 1));
    for (QLabel* r : cab.widget()->findChildren<QLabel*>())
        if (r->text() == u"Contrato") r->setObjectName(QString::fromLatin1(nomes::LblContrato));
    botao(cab, nomes::B_Contrato, at(l, 2));
    ++l;
    dbdtDocumento = cab.edit(QString::fromLatin1(nomes::Documento), campo("DOCUMENTO"), u"Documento"_s, at(l, 1));
    for (QLabel* r : cab.widget()->findChildren<QLabel*>())
        if (r->text() == u"Documento") r->setObjectName(QString::fromLatin1(nomes::LblDocumento));
    botao(cab, nomes::B_Matricula, at(l, 2));
    DBEdit_CotacaoCabecalho = texto(cab.edit(u"DBEdit_CotacaoCabecalho"_s, campo("COTACAO_DIA"), u"Cotação Dia"_s, at(l, 5)));
    for (QLabel* r : cab.widget()->findChildren<QLabel*>())
        if (r->text() == u"Cotação Dia") lblCotacaoDia = r;
    if (lblCotacaoDia) lblCotacaoDia->setObjectName(u"lblCotacaoDia"_s);
    ++l;
    academico_ = frame::LeConfig(Q_TituloPagar->database()->connection(), u"UTILIZA_ACADEMICO"_s).toInt() == 1;
    RG_Origem = cab.radioGroup(QString::fromLatin1(nomes::Origem), campo("ORIGEM"), u"Origem"_s, {}, at(l, 0, 1, 8));
    {
        QStringList legendas, valores;
        for (const ItemOrigem& i : ItensOrigem(academico_)) {
            legendas << i.legenda;
            valores << i.valor;
        }
        RG_Origem->setItems(legendas, valores);
        RG_Origem->setColumns(legendas.size());
    }
    cab.stretchColumn(3);
    cab.stretchColumn(7);

    PageControl1 = corpo.tabs(QString::fromLatin1(nomes::Abas), grow());
    platform::Area doc = corpo.page(PageControl1, u"TS_Documento"_s, u"Documento"_s, Arrange::Grid);
    DBDateEdit1 = doc.dateEdit(QString::fromLatin1(nomes::Emissao), campo("DATA_EMISSAO"), u"Emissão"_s, at(0, 1));
    DBDateEdit1->setEnabled(false);
    for (QLabel* r : doc.widget()->findChildren<QLabel*>())
        if (r->text() == u"Emissão") lblEmissao = r;
    if (lblEmissao) lblEmissao->setObjectName(QString::fromLatin1(nomes::LblEmissao));
    DBDateEdit2 = doc.dateEdit(QString::fromLatin1(nomes::VencimentoOriginal), campo("DATA_VENCIMENTO_ORIGINAL"),
                               u"Vencimento Original"_s, at(0, 3));
    DBDateEdit3 = doc.dateEdit(QString::fromLatin1(nomes::Vencimento), campo("DATA_VENCIMENTO"), u"Vencimento"_s, at(0, 5));
    DBEdit4 = doc.edit(QString::fromLatin1(nomes::Moeda), campo("CODIGO_INDICE"), u"Moeda"_s, at(1, 1));
    botao(doc, nomes::B_Indice, at(1, 2));
    texto(doc.edit(u"DBEdit_DescricaoIndice"_s, campo("DESCRICAO_INDICE"), {}, at(1, 3)));
    DBEdit7 = doc.edit(QString::fromLatin1(nomes::Valor), campo("VALOR"), u"Valor"_s, at(1, 5));
    doc.edit(QString::fromLatin1(nomes::Multa), campo("MULTA"), u"Multa"_s, at(2, 1));
    doc.edit(QString::fromLatin1(nomes::MultaPerc), campo("JUROS_MULTA"), u"%"_s, at(2, 3));
    doc.edit(QString::fromLatin1(nomes::MoraDiaria), campo("MORA_DIARIA"), u"Mora Diária"_s, at(3, 1));
    doc.edit(QString::fromLatin1(nomes::MoraPerc), campo("JUROS_MORA"), u"%"_s, at(3, 3));
    doc.edit(QString::fromLatin1(nomes::ValorJuros), campo("VALOR_JUROS"), u"Valor Juros"_s, at(3, 5));
    doc.edit(QString::fromLatin1(nomes::TaxaBoleto), campo("TAXA_BOLETO"), u"Taxa de Boleto"_s, at(2, 5));
    doc.edit(QString::fromLatin1(nomes::Desconto), campo("DESCONTO"), u"Desconto"_s, at(4, 1));
    platform::DBComboBox* tipo = doc.comboBox(QString::fromLatin1(nomes::TipoDesconto), campo("DESC_TIPO_DESCONTO"), u"%/$"_s, at(4, 3));
    tipo->addItems({u"%"_s, u"$"_s});
    DBDateEdit4 = doc.dateEdit(QString::fromLatin1(nomes::DataDesconto), campo("DATA_DESCONTO"), u"Até"_s, at(4, 5));
    doc.edit(QString::fromLatin1(nomes::DescontoDiario), campo("DESCONTO_DIARIO"), u"Desconto Diário Até Vencimento"_s, at(5, 1));
    DBEdit10 = doc.edit(QString::fromLatin1(nomes::Banco), campo("CODIGO_BANCO"), u"Banco Portador"_s, at(6, 1));
    b_Banco = botao(doc, nomes::B_Banco, at(6, 2));
    texto(doc.edit(u"DBEdit_NomeBanco"_s, campo("NOME_BANCO"), {}, at(6, 3)));
    DBEdit11 = doc.edit(QString::fromLatin1(nomes::NumeroTituloBanco), campo("NUMERO_TITULO_BANCO"), u"Nº Título Banco"_s, at(6, 5));
    doc.edit(QString::fromLatin1(nomes::Despesas), campo("DESPESAS"), u"Despesas"_s, at(5, 3));
    texto(doc.edit(u"DBEdit_Abatimento"_s, campo("ABATIMENTO"), u"Abatimento"_s, at(7, 1)));
    texto(doc.edit(u"DBEdit_ValorAtualizado"_s, campo("VALOR_ATUALIZADO"), u"Valor Atualizado"_s, at(7, 3)));
    texto(doc.edit(u"DBEdit_CotacaoDia"_s, campo("COTACAO_DIA"), u"Cotação Dia"_s, at(7, 5)));
    platform::Area usuarios = doc.group("gbUsuarios", "Usuários", Arrange::Grid, at(8, 0, 1, 6));
    texto(usuarios.edit(u"DBEdit_UsuarioCriacao"_s, campo("USUARIO_CRIACAO"), u"Criação"_s, at(0, 1)));
    texto(usuarios.edit(u"DBEdit_DataCriacao"_s, campo("DATA_CRIACAO"), {}, at(0, 2)));
    texto(usuarios.edit(u"DBEdit_UsuarioVisto"_s, campo("USUARIO_VISTO"), u"Visto"_s, at(0, 4)));
    texto(usuarios.edit(u"DBEdit_DataVisto"_s, campo("DATA_VISTO"), {}, at(0, 5)));
    texto(usuarios.edit(u"DBEdit_UsuarioAprovacao"_s, campo("USUARIO_APROVACAO"), u"Aprovação"_s, at(1, 1)));
    texto(usuarios.edit(u"DBEdit_DataAprovacao"_s, campo("DATA_APROVACAO"), {}, at(1, 2)));
    texto(usuarios.edit(u"DBEdit_UsuarioRedirecionamento"_s, campo("USUARIO_REDIRECIONAMENTO"), u"Redirecionamento"_s, at(1, 4)));
    texto(usuarios.edit(u"DBEdit_DataRedirecionamento"_s, campo("DATA_HORA_REDIRECIONAMENTO"), {}, at(1, 5)));
    {
        platform::Area cambio = doc.group(u"pnlFechamentoCambio"_s, u"Fechamento Câmbio"_s, Arrange::Grid, at(10, 0, 1, 6));
        pnlFechamentoCambio = cambio.widget();
        cambio.dateEdit(u"DBDateEdit_FechamentoCambio"_s, campo("DATA_FECHAMENTO_CAMBIO"), u"Data"_s, at(0, 1));
        cambio.edit(u"DBEdit_ValorFechamentoCambio"_s, campo("VALOR_FECHAMENTO_CAMBIO"), u"Valor"_s, at(0, 3));
        cambio.stretchColumn(3);
    }
    QTabWidget* observacoes = doc.tabs(u"PageControl2"_s, at(9, 0, 1, 6));
    platform::Area obs = doc.page(observacoes, u"TS_Observacao"_s, u"Observação"_s, Arrange::Column);
    DBMemo1 = obs.memo(QString::fromLatin1(nomes::Observacao), campo("OBSERVACAO"));
    platform::Area obsPagFor = doc.page(observacoes, u"TS_ObservacaoPagFor"_s, u"Observação Pagamento Eletrônico"_s, Arrange::Column);
    DBMemo2 = obsPagFor.memo(QString::fromLatin1(nomes::ObservacaoPagFor), campo("OBSERVACAO_PAGFOR"));
    doc.stretchColumn(3);

    // The tabs of the sub-windows: their buttons wait for their windows.
    const auto adiada = [&](platform::Area& a, const char* nome, const char* legenda, platform::Place lugar = {}) {
        QPushButton* b = a.button(QString::fromLatin1(nome), QString::fromUtf8(legenda), lugar, kAindaNao);
        b->setEnabled(false);
        return b;
    };
    platform::Area dist = corpo.page(PageControl1, u"TS_Distribuicao"_s, u"Distribuição Financeira"_s, Arrange::Column);
    {
        platform::Area botoes = dist.panel("pnlBotoesCusto", Arrange::Row);
        b_adiciona = botoes.button(QString::fromLatin1(nomes::B_AdicionaCusto), u"A&diciona"_s);
        b_modifica = botoes.button(QString::fromLatin1(nomes::B_ModificaCusto), u"M&odifica"_s);
        b_exclui = botoes.button(QString::fromLatin1(nomes::B_ExcluiCusto), u"E&xclui"_s);
        botoes.stretch();
        ui.on(b_adiciona, [this] { b_adicionaClick(); });
        ui.on(b_modifica, [this] { b_modificaClick(); });
        ui.on(b_exclui, [this] { b_excluiClick(); });
        DBGrid2 = dist.grid(u"grdCusto"_s, DS_Custo_Titulo_Pagar,
                            {platform::GridColumn{u"VALOR"_s, u"Valor"_s, 100},
                             platform::GridColumn{u"DESCRICAO_OBJETO_CUSTO"_s, u"Objeto Custo"_s, 260},
                             platform::GridColumn{u"DESCRICAO_EMPENHO"_s, u"Empenho"_s, 300}},
                            grow());
        ui.on(DBGrid2, &QAbstractItemView::doubleClicked, [this] { b_modificaClick(); });
        platform::Area pe = dist.panel("pnlTotaisCusto", Arrange::Row);
        lblValorTitulo = pe.display(u"lblValorTitulo"_s, u"Valor Título"_s);
        DBText13 = pe.display(u"DBText13"_s, u"Distribuído"_s);
        DBText12 = pe.display(u"DBText12"_s, u"A Distribuir"_s);
        pe.stretch();
        platform::Area tabela = dist.panel(nomes::PnlTabela, Arrange::Row);
        Edit2 = tabela.lineEdit(u"Edit2"_s, u"Tabela"_s);
        QPushButton* b = botao(tabela, "SpeedButton4", {});
        lblTabela = tabela.label(u"lblTabela"_s, {});
        SpeedButton5 = tabela.button(u"SpeedButton5"_s, u"Aplicar"_s, {}, u"Inclui a Distribuição Financeira da tabela"_s);
        ui.on(SpeedButton5, [this] { SpeedButton5Click(); });
        tabela.stretch();
        // The table chosen: its text, its description beside it; applying it is the cost split's.
        ui.on(b, [this, b] {
            if (!b->isEnabled()) return;
            Edit2->setFocus(Qt::OtherFocusReason);
            frame::TF_PesquisaGlobal5 dialogo(this);
            QVariant resultado;
            dialogo.Open(QString::fromUtf8(kSqlTabelaRateio), 1, resultado, QString(), frame::pgSingle, 1, 2);
            if (platform::isNull(resultado)) return;
            Edit2->setText(resultado.toString());
            TabelaRateioExit();
        });
        ui.on(Edit2, &QLineEdit::editingFinished, [this] { TabelaRateioExit(); });
        dist.stretch();
    }
    platform::Area fav = corpo.page(PageControl1, u"TS_Favorecido"_s, u"Favorecido"_s, Arrange::Grid);
    fav.edit(u"edtFavorecido"_s, campo("CODIGO_FAVORECIDO"), u"Favorecido"_s, at(0, 1));
    botao(fav, "btnFavorecido", at(0, 2));
    texto(fav.edit(u"DBEdit_RazaoFavorecido"_s, campo("RAZAO_FAVORECIDO"), {}, at(0, 3)));
    texto(fav.edit(u"DBEdit_CgcFavorecido"_s, campo("CGC_FAVORECIDO"), u"CNPJ/CPF"_s, at(1, 1)));
    for (QLabel* r : fav.widget()->findChildren<QLabel*>())
        if (r->text() == u"CNPJ/CPF") lblCgcFavorecido = r;
    if (lblCgcFavorecido) lblCgcFavorecido->setObjectName(u"lblCgcFavorecido"_s);
    texto(fav.edit(u"DBEdit_BancoFav"_s, campo("BANCO_FAV"), u"Banco"_s, at(2, 1)));
    texto(fav.edit(u"DBEdit_AgenciaFav"_s, campo("CODIGO_AGENCIA_FAV"), u"Agência"_s, at(2, 3)));
    texto(fav.edit(u"DBEdit_ContaFav"_s, campo("CONTA_CORRENTE_FAV"), u"Conta Corrente"_s, at(3, 1)));
    fav.stretchColumn(3);
    platform::Area mod = corpo.page(PageControl1, u"TS_Modalidade"_s, u"Modalidade Pagamento"_s, Arrange::Column);
    {
        platform::Area botoes = mod.panel("pnlBotoesModalidade", Arrange::Row);
        // The buttons open the modality window; without one they wait for it.
        const bool janela = bool(titles::Fabricas().modalidade);
        const auto botaoModalidade = [&](const char* nome, const char* legenda) {
            return janela ? botoes.button(QString::fromLatin1(nome), QString::fromUtf8(legenda)) : adiada(botoes, nome, legenda);
        };
        B_AdicionaModalidade = botaoModalidade(nomes::B_AdicionaModalidade, "Ad&iciona");
        B_ModificaModalidade = botaoModalidade(nomes::B_ModificaModalidade, "&Modifica");
        B_ExcluiModalidade = botaoModalidade(nomes::B_ExcluiModalidade, "Excl&ui");
        ui.on(B_AdicionaModalidade, [this] { B_AdicionaModalidadeClick(); });
        ui.on(B_ModificaModalidade, [this] { B_ModificaModalidadeClick(); });
        ui.on(B_ExcluiModalidade, [this] { B_ExcluiModalidadeClick(); });
        botoes.stretch();
        texto(mod.edit(u"DBEdit_ValorCarteira"_s, campo("VALOR_CARTEIRA"), u"Valor Carteira"_s));
        DBGrid3 = mod.grid(u"DBGrid3"_s, DS_Titulo_Modalidade,
                           {platform::GridColumn{u"CODIGO_BANCO_MODALIDADE"_s, u"Banco"_s, 50},
                            platform::GridColumn{u"MODALIDADE_PAGAMENTO"_s, u"Modalidade"_s, 70},
                            platform::GridColumn{u"DESCRICAO_MODALIDADE"_s, u"Descrição"_s, 220},
                            platform::GridColumn{u"VALOR"_s, u"Valor"_s, 100},
                            platform::GridColumn{u"CODIGO_BANCO_FORNECEDOR"_s, u"Banco Fornecedor"_s, 100},
                            platform::GridColumn{u"CODIGO_AGENCIA_FORNECEDOR"_s, u"Agencia Fornecedor"_s, 110},
                            platform::GridColumn{u"DIGITO_AGENCIA_FORNECEDOR"_s, u"Dígito"_s, 45},
                            platform::GridColumn{u"CONTA_CORRENTE_FORNECEDOR"_s, u"CC Fornecedor"_s, 110},
                            platform::GridColumn{u"DIGITO_CONTA_FORNECEDOR"_s, u"Dígito"_s, 45}},
                           grow());
        DBGrid3->setEditTriggers(QAbstractItemView::NoEditTriggers);
        ui.on(DBGrid3, &QAbstractItemView::doubleClicked, [this] { B_ModificaModalidadeClick(); });
        // The grid's pop-up menu runs the buttons.
        auto* menu = new QMenu(DBGrid3);
        menu->setObjectName(u"PopupMenuModalidade"_s);
        const auto item = [&](const char* nome, const QString& legenda, const QKeySequence& tecla, QPushButton* botao) {
            QAction* a = menu->addAction(legenda);
            a->setObjectName(QString::fromLatin1(nome));
            a->setShortcut(tecla);
            a->setShortcutContext(Qt::WidgetShortcut);
            DBGrid3->addAction(a);
            ui.on(a, &QAction::triggered, [botao] { if (botao->isEnabled()) botao->click(); });
        };
        item("Adiciona2", u"Ad&iciona"_s, QKeySequence(Qt::Key_Insert), B_AdicionaModalidade);
        item("Modifica2", u"&Modifica"_s, QKeySequence(Qt::Key_Return), B_ModificaModalidade);
        item("Exclui2", u"Excl&ui"_s, QKeySequence(Qt::CTRL | Qt::Key_Delete), B_ExcluiModalidade);
        DBGrid3->setContextMenuPolicy(Qt::CustomContextMenu);
        ui.on(DBGrid3, &QWidget::customContextMenuRequested,
              [this, menu](const QPoint& p) { menu->popup(DBGrid3->viewport()->mapToGlobal(p)); });
    }
    {
        platform::Area hist = corpo.page(PageControl1, u"TS_HistoricoPagamento"_s, u"Histórico Pagamento"_s, Arrange::Column);
        historico = std::make_unique<AbaHistoricoPagamento>(ui, hist, DS_TituloPagar, this);
    }
    {
        Q_HistoricoOcorrencia = ui.query("Q_HistoricoOcorrencia", SqlHistoricoOcorrencia());
        Q_HistoricoOcorrencia->setCachedUpdates(true);
        Q_HistoricoOcorrencia->setUpdateObject(CriaUpdHistoricoOcorrencia(this));
        DS_HistoricoOcorrencia = ui.source("DS_HistoricoOcorrencia", Q_HistoricoOcorrencia);
        // A new row: its key, the title, the user, today and the server's moment.
        Q_HistoricoOcorrencia->afterInsert = [this](platform::Dataset& o) {
            platform::Connection& banco = Q_HistoricoOcorrencia->database()->connection();
            const QDateTime agora = frame::DataServidor(banco);
            o.field(u"ID_HISTORICO_OCORRENCIA"_s).setValue(frame::ProximoSequencial(banco, u"TULVA_FIN.SQ_HISTORICO_OCORRENCIA"_s));
            o.field(u"SEQUENCIAL_TITULO_PAGAR"_s).setValue(valor("SEQUENCIAL_TITULO_PAGAR"));
            o.field(u"USUARIO"_s).setValue(frame::UsuarioBanco(banco));
            o.field(u"DATA"_s).setValue(agora.date());
            o.field(u"DATA_CRIACAO"_s).setValue(agora);
        };
        Q_HistoricoOcorrencia->beforePost = [this](platform::Dataset& o) {
            if (const auto r = ChecaGravacaoOcorrencia(Q_HistoricoOcorrencia->database()->connection(), o.field(u"ID_OCORRENCIA_PAGAR"_s).value(),
                                                       o.field(u"COMPLEMENTO"_s).value()))
                frame::MostraRecusa(F_Titulo_Pagar_Detalhe_Ocorrencia, *r);
        };
        Q_HistoricoOcorrencia->beforeDelete = [this](platform::Dataset& o) {
            if (const auto r = ChecaExclusaoOcorrencia(Q_HistoricoOcorrencia->database()->connection(), LinhaDaOcorrencia(o))) frame::MostraRecusa(this, *r);
        };
        platform::Area oc = corpo.page(PageControl1, QString::fromLatin1(nomes::TS_Ocorrencias), u"Ocorrências"_s, Arrange::Column);
        platform::Area botoes = oc.panel("pnlBotoesOcorrencia", Arrange::Row);
        B_AdicionaOcorrencia = botoes.button(QString::fromLatin1(nomes::B_AdicionaOcorrencia), u"Adiciona"_s);
        B_ExcluiOcorrencia = botoes.button(QString::fromLatin1(nomes::B_ExcluiOcorrencia), u"Exclui"_s);
        botoes.stretch();
        ui.on(B_AdicionaOcorrencia, [this] { B_AdicionaOcorrenciaClick(); });
        ui.on(B_ExcluiOcorrencia, [this] { B_ExcluiOcorrenciaClick(); });
        DBGrid4 = oc.grid(u"DBGrid4"_s, DS_HistoricoOcorrencia,
                          {platform::GridColumn{u"ID_HISTORICO_OCORRENCIA"_s, u"Id"_s, 60},
                           platform::GridColumn{u"DATA"_s, u"Data"_s, 80},
                           platform::GridColumn{u"USUARIO"_s, u"Usuário"_s, 100},
                           platform::GridColumn{u"ID_OCORRENCIA_PAGAR"_s, u"Ocorrência"_s, 70},
                           platform::GridColumn{u"DESCRICAO_OCORRENCIA"_s, u"Descrição"_s, 200},
                           platform::GridColumn{u"COMPLEMENTO"_s, u"Complemento"_s, 120},
                           platform::GridColumn{u"OBSERVACAO_MOSTRAR"_s, u"Observação"_s, 300}},
                          grow());
        DBGrid4->setEditTriggers(QAbstractItemView::NoEditTriggers);
        ui.on(DBGrid4, &QAbstractItemView::clicked, [this](const QModelIndex& i) { DBGrid4CellClick(i.column()); });
        auto* menu = new QMenu(DBGrid4);
        menu->setObjectName(u"PopupMenuOcorrencia"_s);
        const auto item = [&](const char* nome, const QString& legenda, const QKeySequence& tecla, QPushButton* botao) {
            QAction* a = menu->addAction(legenda);
            a->setObjectName(QString::fromLatin1(nome));
            a->setShortcut(tecla);
            a->setShortcutContext(Qt::WidgetShortcut);
            DBGrid4->addAction(a);
            ui.on(a, &QAction::triggered, [botao] { if (botao->isEnabled()) botao->click(); });
        };
        item("AdicionaOcorrencia1", u"Adiciona"_s, QKeySequence(Qt::Key_Insert), B_AdicionaOcorrencia);
        item("ExcluiOcorrencia1", u"Exclui"_s, QKeySequence(Qt::CTRL | Qt::Key_Delete), B_ExcluiOcorrencia);
        DBGrid4->setContextMenuPolicy(Qt::CustomContextMenu);
        ui.on(DBGrid4, &QWidget::customContextMenuRequested,
              [this, menu](const QPoint& p) { menu->popup(DBGrid4->viewport()->mapToGlobal(p)); });
    }
    {
        Q_TituloPagarAnexos = ui.query("Q_TituloPagarAnexos", SqlTituloPagarAnexos());
        Q_TituloPagarAnexos->setCachedUpdates(true);
        Q_TituloPagarAnexos->setUpdateObject(CriaUpdTituloPagarAnexos(this));
        DS_TituloPagarAnexos = ui.source("DS_TituloPagarAnexos", Q_TituloPagarAnexos);
        // A new attachment: its key from the sequence and the title.
        Q_TituloPagarAnexos->afterInsert = [this](platform::Dataset& a) {
            a.field(u"ID_TITULO_PAGAR_ANEXOS"_s)
                .setValue(frame::ProximoSequencial(Q_TituloPagarAnexos->database()->connection(), u"TULVA_FIN.SQ_TITULO_PAGAR_ANEXOS"_s));
            a.field(u"SEQUENCIAL_TITULO_PAGAR"_s).setValue(valor("SEQUENCIAL_TITULO_PAGAR"));
        };
        // The required fields, then the chosen file read whole before anything is written.
        Q_TituloPagarAnexos->beforePost = [this](platform::Dataset& a) {
            if (const auto r = ChecaGravacaoAnexo(a.field(u"NOME_ARQUIVO"_s).value(), a.field(u"DESCRICAO"_s).value()))
                frame::MostraRecusa(F_Titulo_Pagar_Detalhe_Anexos, *r);
            F_Titulo_Pagar_Detalhe_Anexos->LerArquivo();
        };
        platform::Area an = corpo.page(PageControl1, u"TS_Anexos"_s, u"Anexos"_s, Arrange::Column);
        tabAnexos = an.widget();
        platform::Area botoes = an.panel("pnlBotoesAnexos", Arrange::Row);
        B_AdicionaAnexos = botoes.button(u"B_AdicionaAnexos"_s, u"&Adiciona"_s, {}, u"Adiciona Anexo"_s);
        B_ExcluiAnexos = botoes.button(u"B_ExcluiAnexos"_s, u"E&xclui"_s, {}, u"Exclui Anexo"_s);
        B_ModificaAnexos = botoes.button(u"B_ModificaAnexos"_s, u"&Modifica"_s, {}, u"Modifica Anexo"_s);
        botoes.stretch();
        ui.on(B_AdicionaAnexos, [this] { B_AdicionaAnexosClick(); });
        ui.on(B_ExcluiAnexos, [this] { B_ExcluiAnexosClick(); });
        ui.on(B_ModificaAnexos, [this] { B_ModificaAnexosClick(); });
        cxGridAnexos = an.grid(QString::fromLatin1(nomes::GridAnexos), DS_TituloPagarAnexos,
                               {platform::GridColumn{u"DESCRICAO"_s, u"Descrição"_s, 360},
                                platform::GridColumn{u"NOME_ARQUIVO"_s, u"Arquivo"_s, 240, {}, true, true, {}, QColor(Qt::blue)}},
                               grow());
        cxGridAnexos->setEditTriggers(QAbstractItemView::NoEditTriggers);
        ui.on(cxGridAnexos, &QAbstractItemView::clicked, [this](const QModelIndex& i) {
            if (i.column() == 1) AbreArquivoAnexo();
        });
        ui.on(cxGridAnexos, &QAbstractItemView::doubleClicked, [this] { B_ModificaAnexosClick(); });
        frame::MenuDaLista(cxGridAnexos, u"PopupMenuAnexos"_s,
                           {{u"AdicionaAnexos1"_s, u"&Adiciona"_s, QKeySequence(Qt::Key_Insert), B_AdicionaAnexos},
                            {u"ModificaAnexos1"_s, u"&Modifica"_s, QKeySequence(Qt::ALT | Qt::Key_Return), B_ModificaAnexos},
                            {u"ExcluiAnexos1"_s, u"&Exclui"_s, QKeySequence(Qt::CTRL | Qt::Key_Delete), B_ExcluiAnexos}});
        ui.on(PageControl1, &QTabWidget::currentChanged, [this](int) {
            if (PageControl1->currentWidget() == tabAnexos) tabAnexosShow();
        });
    }
    std::optional<platform::Area> compensacao;   // the advance's totals, under the notes
    {
        platform::Area notas = corpo.page(PageControl1, QString::fromLatin1(nomes::TS_NotaEntrada), u"Nota Entrada"_s, Arrange::Column);
        platform::DataSource* ds = ui.source("DS_NotaEntrada", Q_NotaEntrada);
        const auto col = [](const char* f, const char* t, int w) {
            return platform::GridColumn{QString::fromLatin1(f), QString::fromUtf8(t), w};
        };
        platform::DBGrid* grdNotaEntrada = notas.grid(u"grdNotaEntrada"_s, ds,
                   {col("NOTA_ENTRADA", "Nota Entrada", 90), col("ESPECIE", "Espécie", 60), col("SERIE", "Série", 50),
                    col("DATA_ENTRADA", "Data Entrada", 90), col("DATA_EMISSAO", "Data Emissão", 90),
                    col("CATEGORIA", "Categoria", 160), col("VALOR_TOTAL", "Valor Total", 100),
                    col("VALOR_PAGO", "Valor Pago", 100), col("VALOR_ADIANTAMENTO", "Valor Adiantamento", 110),
                    col("ORDEM_COMPRA", "Ordem Compra", 160)},
                   grow());
        compensacao = notas.panel(u"pnlCompensacao"_s, Arrange::Row);
        platform::Area botoesNotas = notas.panel(u"pnlBotoesNotas"_s, Arrange::Row);
        B_AnexosNotaEntrada = botoesNotas.button(u"B_AnexosNotaEntrada"_s, u" &Anexos"_s);
        B_Vencimentos = botoesNotas.button(u"B_Vencimentos"_s, u"&Vencimentos"_s);
        botoesNotas.stretch();
        B_AnexosNotaEntrada->setEnabled(false);
        ui.on(B_AnexosNotaEntrada, [this] { B_AnexosNotaEntradaClick(); });
        ui.on(B_Vencimentos, [this] { B_VencimentosClick(); });
        frame::MenuDaLista(grdNotaEntrada, u"PopupMenuNotaEntrada"_s, {{u"Vencimentos1"_s, u"&Vencimentos"_s, {}, B_Vencimentos}});
    }
    {
        const auto aba = [&](const char* nome, const QString& titulo) {
            return corpo.page(PageControl1, QString::fromLatin1(nome), titulo, Arrange::Column);
        };
        platform::Area pagFor = aba(nomes::TS_CancelamentoPagFor, u"Histórico Cancelamento PagFor"_s);
        platform::Area conversao = aba(nomes::TS_Conversao, u"Conversão"_s);
        platform::Area adiantamentos = aba(nomes::TS_Adiantamentos, u"Títulos de Adiantamento"_s);
        platform::Area baixa = aba("TS_CancelamentoBaixa", u"Hist. Cancelamento Baixa"_s);
        relacionadas = std::make_unique<AbasRelacionadasPagar>(ui, pagFor, baixa, conversao, adiantamentos);
        relacionadas->MontaCompensacao(ui, *compensacao);
    }

    // Exits and lookups.
    DBEdit20->onExit = [this](QWidget&) { EmpresaExit(); };
    DBEdit13->onExit = [this](QWidget&) { LocalExit(); };
    DBEdit15->onExit = [this](QWidget&) { EspecieExit(); };
    DBEdit1->onExit = [this](QWidget&) { NumeroExit(); };
    DBEdit2->onExit = [this](QWidget&) { FornecedorExit(); };
    DBDateEdit2->onExit = [this](QWidget&) { VencimentoOriginalExit(); };
    DBDateEdit3->onExit = [this](QWidget&) { VencimentoExit(); };
    DBEdit10->onExit = [this](QWidget&) { BancoExit(); };
    for (const char* n : {nomes::Moeda, nomes::Valor, nomes::Multa, nomes::MultaPerc, nomes::MoraDiaria, nomes::MoraPerc,
                          nomes::ValorJuros, nomes::TaxaBoleto, nomes::Desconto, nomes::TipoDesconto, nomes::DataDesconto,
                          nomes::DescontoDiario, nomes::Contrato, "edtFavorecido", "DBEdit_ValorFechamentoCambio"}) {
        if (auto* e = findChild<QWidget*>(QString::fromLatin1(n)))
            if (auto* dado = dynamic_cast<platform::DataAware*>(e))
                dado->onExit = [this, nome = QString::fromLatin1(n)](QWidget&) { Saida(nome); };
    }
    for (const char* n : {nomes::B_Indice, nomes::B_Contrato, nomes::B_Matricula, "btnFavorecido"}) {
        if (auto* b = findChild<QPushButton*>(QString::fromLatin1(n)))
            ui.on(b, [this, nome = QString::fromLatin1(n)] { Pesquisa(nome); });
    }
    ui.on(b_Empresa, [this] { Pesquisa5(b_Empresa, DBEdit20, QString::fromUtf8(kSqlEmpresa), 1, 2); });
    ui.on(B_Local, [this] { Pesquisa5(B_Local, DBEdit13, QString::fromUtf8(kSqlEmpresa), 1, 2); });
    ui.on(B_Especie, [this] { Pesquisa(B_Especie, DBEdit15, QString::fromUtf8(kSqlEspecie), false); });
    ui.on(b_Fornecedor, [this] { Pesquisa5(b_Fornecedor, DBEdit2, QString::fromUtf8(kSqlFornecedor), 2, 1); });
    ui.on(b_Banco, [this] { Pesquisa(b_Banco, DBEdit10, QString::fromUtf8(kSqlBanco), true); });
    RG_Origem->onChange = [this](QWidget&) { OrigemClicada(); };
    // Leaving the origin on a contract's title (no exchange contract): the contract is typed next.
    RG_Origem->onExit = [this](QWidget&) {
        if (valor("ORIGEM").toString() == u"T" && valor("CONTRATO_CAMBIO").toDouble() == 0)
            frame::FocaControle(this, QString::fromLatin1(nomes::Contrato));
    };
    ui.on(PageControl1, &QTabWidget::currentChanged, [this](int) {
        if (PageControl1->currentWidget() && PageControl1->currentWidget()->objectName() == u"TS_Favorecido")
            PreparaFavorecido();
        if (PageControl1->currentWidget() && PageControl1->currentWidget()->objectName() == u"TS_Distribuicao")
            GeraCustoTituloPagar();
        if (PageControl1->currentWidget() && PageControl1->currentWidget()->objectName() == u"TS_Modalidade")
            AtualizaValorCarteira();
        if (PageControl1->currentWidget() && PageControl1->currentWidget()->objectName() == u"TS_HistoricoPagamento")
            historico->EntraNaAba();
        desabilita_origem_avulso();
    });

    OnCommit = [this](int operacao) {
        if (operacao == 0) {
            AplicaDesvinculo();
            GeraCustoNaGravacao();
        }
    };
    F_Titulo_Pagar_Detalhe_Custo = new TF_Titulo_Pagar_Detalhe_Custo(*this);
    F_Titulo_Pagar_Detalhe_Ocorrencia = new TF_Titulo_Pagar_Detalhe_Ocorrencia(nullptr, DS_HistoricoOcorrencia, Q_TituloPagar);
    F_Titulo_Pagar_Detalhe_Anexos = new TF_Titulo_Pagar_Detalhe_Anexos(nullptr, DS_TituloPagarAnexos);
    if (const auto& fabrica = titles::Fabricas().modalidade)
        F_Titulo_Pagar_Detalhe_Modalidade = fabrica(lista_, DS_Titulo_Modalidade, this, [this] { return v_nota_entrada_fechado; });
}

TF_Titulo_Pagar_Detalhe::~TF_Titulo_Pagar_Detalhe()
{
    // The sub-windows go before the datasets they edit.
    delete F_Titulo_Pagar_Detalhe_Modalidade;
    delete F_Titulo_Pagar_Detalhe_Custo;
    delete F_Titulo_Pagar_Detalhe_Ocorrencia;
    delete F_Titulo_Pagar_Detalhe_Anexos;
}

QVariant TF_Titulo_Pagar_Detalhe::valor(const char* coluna) const
{
    return Q_TituloPagar->field(QString::fromLatin1(coluna)).value();
}

void TF_Titulo_Pagar_Detalhe::define(const char* coluna, const QVariant& v)
{
    Q_TituloPagar->field(QString::fromLatin1(coluna)).setValue(v);
}

bool TF_Titulo_Pagar_Detalhe::editando() const
{
    return Q_TituloPagar->editing();
}

bool TF_Titulo_Pagar_Detalhe::TemCustos()
{
    // Rows of this title still waiting for the title's save (return mode) are not read again.
    const bool pendentes = Q_Custo_Titulo_Pagar->active() && Q_Custo_Titulo_Pagar->updatesPending();
    if (!pendentes) ReabreCustos();
    return !Q_Custo_Titulo_Pagar->isEmpty();
}

void TF_Titulo_Pagar_Detalhe::Exibe()
{
    AtivaOuDesativa = false;
    ConsultaRegistro(*Q_TituloPagar);
}

void TF_Titulo_Pagar_Detalhe::ReabreTotais(double) {}

void TF_Titulo_Pagar_Detalhe::AjustaOrigem(bool conversao)
{
    const QList<QRadioButton*> botoes = RG_Origem->findChildren<QRadioButton*>();
    if (conversao) {
        RG_Origem->setEnabled(false);
        return;
    }
    for (const char* v : {"O", "L", "A"}) {
        const int i = IndiceOrigem(QString::fromLatin1(v), academico_);
        if (i >= 0 && i < botoes.size()) botoes[i]->setEnabled(false);
    }
}

void TF_Titulo_Pagar_Detalhe::TravaEmpresa()
{
    frame::HabilitaCampo(DBEdit20, false);
    b_Empresa->setEnabled(false);
}

void TF_Titulo_Pagar_Detalhe::FocaDataDesconto() { DBDateEdit4->setFocus(Qt::OtherFocusReason); }
void TF_Titulo_Pagar_Detalhe::FocaEspecie() { DBEdit15->setFocus(Qt::OtherFocusReason); }
void TF_Titulo_Pagar_Detalhe::TravaDataEmissao() { DBDateEdit1->setEnabled(false); }

void TF_Titulo_Pagar_Detalhe::desabilita_origem_avulso()
{
    TabelaControles t;
    detail::desabilita_origem_avulso(Entrada(), t);
    Aplica(t);
}

EntradaDetalhe TF_Titulo_Pagar_Detalhe::Entrada()
{
    platform::Connection& banco = Q_TituloPagar->database()->connection();
    const platform::Result r = banco.exec(QString::fromUtf8(kSqlContexto),
                                          {{u"empresa"_s, valor("CODIGO_EMPRESA")}, {u"chave"_s, valor("SEQUENCIAL_TITULO_PAGAR")}});
    EntradaDetalhe e;
    e.inserindo = Q_TituloPagar->state() == platform::DatasetState::Insert;
    e.editando = editando() && !SomenteLeitura();
    e.origem = valor("ORIGEM").toString();
    e.situacaoAprovacao = valor("SITUACAO_APROVACAO").toString();
    e.aprovacaoPagamento = r.value(0, u"aprovacao_pagamento"_s).toInt() == 1;
    e.replicacaoDados = r.value(0, u"utiliza_replicacao_dados"_s).toInt() == 1;
    e.academico = academico_;
    e.metodoC = r.value(0, u"calculo_faturamento"_s).toString() == u"METODO_C";
    e.planoContasUnificado = r.value(0, u"plano_contas_unificado"_s).toInt();
    e.ativaOuDesativa = AtivaOuDesativa;
    e.alteraTituloPagar = r.value(0, u"altera_titulo_pagar"_s).toDouble() != 0;
    if (!platform::isNull(r.value(0, u"alterar_distribuicao"_s)))
        e.alteraDistribuicao = r.value(0, u"alterar_distribuicao"_s).toInt() == 1;
    e.notaEntradaAberta = AbertoPelaNota
                          || (entry_notes::F_Nota_Entrada_Detalhe_Novo && entry_notes::F_Nota_Entrada_Detalhe_Novo->isVisible());
    e.notaEntradaFechado = v_nota_entrada_fechado;
    e.tributacaoEntrada = !platform::isNull(valor("SEQUENCIAL_TRIBUTACAO_ENTRADA"));
    e.listaVisivel = lista_.isVisible();
    e.devolucao = lista_.utiliza_devolucao == 1;
    e.tituloDaLista = lista_.titulo;
    e.integradoDataflex = !platform::isNull(valor("DATA_INTEGRACAO")) && valor("NUMERO_RECNO_DATAFLEX").toDouble() != 0;
    e.recnoDataflex = !platform::isNull(valor("NUMERO_RECNO_DATAFLEX"));
    const QDate original = valor("DATA_VENCIMENTO_ORIGINAL").toDate();
    e.diasAteVencimentoOriginal = original.isValid() ? static_cast<int>(r.value(0, u"hoje"_s).toDate().daysTo(original)) : 0;
    e.contratoCambio = valor("CONTRATO_CAMBIO").toDouble() != 0;
    e.temHistoricoPagamento = r.value(0, u"historico"_s).toBool();
    e.localCobranca = !platform::isNull(r.value(0, u"local_cobranca"_s));
    e.dataEmissaoTypavel = lista_.habilitarDataEmissao(*Q_TituloPagar);
    e.temConversao = r.value(0, u"conversao"_s).toBool();
    e.temCancelamentoPagFor = r.value(0, u"cancelamento_pagfor"_s).toBool();
    e.temAdiantamentos = r.value(0, u"adiantamentos"_s).toBool();
    plano_contas_unificado = e.planoContasUnificado;
    if (e.alteraDistribuicao) altera_distribuicao = *e.alteraDistribuicao;
    return e;
}

void TF_Titulo_Pagar_Detalhe::Aplica(const TabelaControles& tabela)
{
    // Whole panels first, then each control's own state.
    for (auto it = tabela.constBegin(); it != tabela.constEnd(); ++it)
        if (it->conteudo)
            if (auto* w = findChild<QWidget*>(it.key())) frame::HabilitaControles(w, *it->conteudo);
    const QList<QRadioButton*> origens = RG_Origem->findChildren<QRadioButton*>();
    for (auto it = tabela.constBegin(); it != tabela.constEnd(); ++it) {
        const EstadoControle& s = *it;
        const QString& nome = it.key();
        if (nome.startsWith(u"RG_Origem/")) {
            const int i = nome.mid(10).toInt();
            if (i < origens.size() && s.habilitado) origens[i]->setEnabled(*s.habilitado);
            continue;
        }
        if (nome == u"grdCusto/2") {
            if (s.legenda) {
                QList<platform::GridColumn> colunas = DBGrid2->columns();
                colunas[2].title = *s.legenda;
                DBGrid2->setColumns(colunas);
            }
            continue;
        }
        if (nome.startsWith(u"TS_")) {
            QWidget* aba = PageControl1->findChild<QWidget*>(nome);
            const int i = aba ? PageControl1->indexOf(aba) : -1;
            if (i < 0) continue;
            if (s.visivel) PageControl1->setTabVisible(i, *s.visivel);
            if (s.legenda) PageControl1->setTabText(i, *s.legenda);
            if (s.habilitado) aba->setEnabled(*s.habilitado);
            continue;
        }
        if (nome == u"Novo1" || nome == u"Adiciona1" || nome == u"Modifica1" || nome == u"Exclui1") {
            QAction* a = nome == u"Novo1" ? Novo1 : nome == u"Adiciona1" ? Adiciona1 : nome == u"Modifica1" ? Modifica1 : Exclui1;
            if (!a) continue;
            if (s.habilitado) a->setEnabled(*s.habilitado);
            if (s.visivel) a->setVisible(*s.visivel);
            if (nome == u"Novo1" && s.visivel && !*s.visivel) a->setShortcut({});
            continue;
        }
        QWidget* w = findChild<QWidget*>(nome);
        if (!w) continue;
        // The buttons of the sub-windows stay disabled until their windows exist.
        if (w->toolTip() == kAindaNao) continue;
        if (s.habilitado) w->setEnabled(*s.habilitado);
        if (s.gravavel) {
            if (auto* e = qobject_cast<QLineEdit*>(w)) e->setReadOnly(!*s.gravavel);
            else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) m->setReadOnly(!*s.gravavel);
            else if (auto* d = qobject_cast<QAbstractSpinBox*>(w)) d->setReadOnly(!*s.gravavel);
            else if (qobject_cast<platform::DBRadioGroup*>(w)) {
                // A read-only group shows its value and takes no click.
                for (QRadioButton* b : w->findChildren<QRadioButton*>()) {
                    b->setAttribute(Qt::WA_TransparentForMouseEvents, !*s.gravavel);
                    b->setFocusPolicy(*s.gravavel ? Qt::StrongFocus : Qt::NoFocus);
                }
            }
        }
        if (s.visivel) {
            // A tool-bar button is shown or hidden through its action, so the buttons after it
            // close up when it goes.
            auto* botao = qobject_cast<QPushButton*>(w);
            if (botao && w->parentWidget() == ToolBar1) EscondeBotao(botao, !*s.visivel);
            else w->setVisible(*s.visivel);
        }
        if (s.legenda)
            if (auto* r = qobject_cast<QLabel*>(w)) r->setText(*s.legenda);
        if (s.cor) {
            QPalette p = w->palette();
            p.setColor(QPalette::Base, *s.cor == Cor::Branco ? QColor(Qt::white) : QColor(240, 240, 240));
            w->setPalette(p);
        }
    }
    estados_ = tabela;
}

void TF_Titulo_Pagar_Detalhe::FormShow()
{
    mostrando_ = true;
    struct Fim {
        bool& f;
        ~Fim() { f = false; }
    } fim{mostrando_};
    MainTable = Q_TituloPagar;
    nao_gravou = false;
    PageControl1->setCurrentIndex(0);
    if (auto* obs = findChild<QTabWidget*>(u"PageControl2"_s)) obs->setCurrentIndex(0);
    titles::FormatoDoValor(*Q_TituloPagar, {u"MULTA"_s, u"MORA_DIARIA"_s, u"DESPESAS"_s, u"ABATIMENTO"_s, u"VALOR_PAGO"_s,
                                    u"VALOR_LIQUIDO"_s, u"DESCONTO"_s, u"DESCONTO_DIARIO"_s});
    const PaineisMoeda paineis = MostraPaineisMoeda(Q_TituloPagar->database()->connection(), *Q_TituloPagar, SomenteLeitura());
    MostraMoeda(paineis);
    ReabreNotas();
    ReabreCustos();
    ReabreModalidades();
    ReabreOcorrencias();
    ReabreAnexos();
    ReabreHistoricos(paineis);
    // An empty origin of a title being typed is a note's.
    if (editando() && vazio(valor("ORIGEM"))) define("ORIGEM", u"M"_s);
    if (valor("PEDIDO_CHEQUE").toInt() == 1)
        platform::Messages::informacao(u"ATENÇÃO: Já foi efetuado um pedido de cheque para este título !"_s);
    gerou_parcela = 0;
    // A title the entry note adds: without the note's due date both dates start empty (for a
    // withheld tax's title they stay); the local's and company's checks run as on leaving them,
    // a refusal shown with the window still opening, and DATA_VENCIMENTO_ORIGINAL takes the focus.
    const bool adicionaNota =
        editando() && (OperacaoNota.flag == u"Adiciona" || OperacaoNota.flag == u"AdicionaImpostoRetido");
    if (adicionaNota) {
        if (OperacaoNota.flag == u"Adiciona" && OperacaoNota.InsereDataVencimentoTitulo.trimmed().isEmpty()) {
            define("DATA_VENCIMENTO_ORIGINAL", QVariant());
            define("DATA_VENCIMENTO", QVariant());
        }
        platform::Guarded([this] { LocalExit(); });
        platform::Guarded([this] { EmpresaExit(); });
    }
    // Return mode: the return's company, supplier and value, the server's date.
    if (lista_.utiliza_devolucao == 1 && editando()) {
        define("CODIGO_EMPRESA", lista_.v_EmpresaDevolucao);
        define("CODIGO_FORNECEDOR", lista_.v_ClienteDevolucao);
        define("VALOR", lista_.v_ValorDevolucao);
        define("RAZAO_SOCIAL_FORNECEDOR",
               frame::BuscaValor(Q_TituloPagar->database()->connection(), u"tulva_mat.fornecedor"_s, u"razao_social"_s,
                                 u"codigo_fornecedor"_s, lista_.v_ClienteDevolucao));
        define("DATA_EMISSAO", frame::DataServidor(Q_TituloPagar->database()->connection()));
    }
    if (editando()) Local_Cobranca_Usuario();
    Aplica(EstadoControles(Entrada()));
    HabilitaAdicionaModalidade();
    pnlFechamentoCambio->setVisible(
        detail::Verifica_Fechamento_Cambio(Q_TituloPagar->database()->connection(), *Q_TituloPagar, SomenteLeitura()));
    PreparaFavorecido();
    oldOrigem = RG_Origem->itemIndex();
    // The first control: the number in return mode, DATA_VENCIMENTO_ORIGINAL for a title the entry
    // note adds, otherwise the first of origin, local, company and species the states left open.
    if (lista_.utiliza_devolucao == 1) DBEdit1->setFocus(Qt::OtherFocusReason);
    else if (adicionaNota) DBDateEdit2->setFocus(Qt::OtherFocusReason);
    else
        for (QWidget* c : {static_cast<QWidget*>(RG_Origem), static_cast<QWidget*>(DBEdit13), static_cast<QWidget*>(DBEdit20),
                           static_cast<QWidget*>(DBEdit15)})
            if (c->isEnabled()) {
                c->setFocus(Qt::OtherFocusReason);
                break;
            }
}

void TF_Titulo_Pagar_Detalhe::ReabreNotas()
{
    Q_NotaEntrada->close();
    // While the unlink waits for the save the title lists no notes.
    if (desvincula_) return;
    Q_NotaEntrada->bind(u"chave"_s, valor("SEQUENCIAL_TITULO_PAGAR"));
    Q_NotaEntrada->open();
    for (const QString& c : {u"VALOR_TOTAL"_s, u"VALOR_PAGO"_s, u"VALOR_ADIANTAMENTO"_s})
        if (platform::Field* f = Q_NotaEntrada->findField(c)) f->displayFormat = u",0.00"_s;
    B_AnexosNotaEntrada->setEnabled(!Q_NotaEntrada->isEmpty());
}

void TF_Titulo_Pagar_Detalhe::OrigemClicada()
{
    if (mostrando_ || !editando()) return;
    const int indice = RG_Origem->itemIndex();
    const EfeitoOrigem efeito = EfeitoDaOrigem(indice, academico_);
    if (efeito.desvinculaNotas && Q_NotaEntrada->active() && !Q_NotaEntrada->isEmpty()) {
        const auto resposta = platform::Messages::padrao(
            u"As notas relacionadas ao título serão excluidas!"_s + QChar(u'\n') + u"Confirma a exclusão?"_s,
            QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No);
        if (resposta != QMessageBox::Yes) {
            RG_Origem->setItemIndex(oldOrigem);
            RG_Origem->setFocus(Qt::OtherFocusReason);
            return;
        }
        // Kept with the title's changes: written by its save, forgotten by a cancel.
        desvincula_ = valor("SEQUENCIAL_TITULO_PAGAR").toDouble();
        ReabreNotas();
    }
    oldOrigem = indice;
    TabelaControles t = EstadoControles(Entrada());
    // A new title's company follows the origin chosen: locked for a note's, a contract's or an
    // advance's, open for the others (a stored title's stays by the replication rule); company
    // and supplier coloured by their state.
    if (Q_TituloPagar->state() == platform::DatasetState::Insert)
        for (const char* n : {nomes::Empresa, nomes::B_Empresa})
            t[QString::fromLatin1(n)].habilitado = !efeito.travaEmpresa;
    for (const char* n : {nomes::Empresa, nomes::Fornecedor}) {
        EstadoControle& c = t[QString::fromLatin1(n)];
        c.cor = c.habilitado.value_or(true) ? Cor::Branco : Cor::FaceBotao;
    }
    Aplica(t);
    if (efeito.escreveM) define("ORIGEM", u"M"_s);
    // A title typed by hand takes the user's collection place as its local company.
    Local_Cobranca_Usuario();
}

void TF_Titulo_Pagar_Detalhe::AplicaDesvinculo()
{
    if (!desvincula_) return;
    platform::Connection& banco = Q_TituloPagar->database()->connection();
    const platform::Params chave{{u"chave"_s, *desvincula_}};
    banco.execute(u"UPDATE tulva_fin.titulo_pagar SET sequencial_nota_entrada = NULL WHERE sequencial_titulo_pagar = :chave"_s, chave);
    banco.execute(u"DELETE FROM tulva_mat.vencimentos_nota WHERE sequencial_titulo_pagar = :chave"_s, chave);
    desvincula_.reset();
}

void TF_Titulo_Pagar_Detalhe::Cancela()
{
    geraNaGravacao_ = false;
    // Changes given up: the entry-note detail reads it after the showing.
    if (editando() && Q_TituloPagar->cachedUpdates() && (Q_TituloPagar->updatesPending() || Q_TituloPagar->rowChanged()))
        nao_gravou = true;
    desvincula_.reset();
    TF_DetailGrid2::Cancela();
}

void TF_Titulo_Pagar_Detalhe::Verifica_Empresa_Permitida(const QVariant& empresa, QWidget* campo)
{
    platform::Connection& banco = Q_TituloPagar->database()->connection();
    const bool permitida = !platform::isNull(banco.scalar(
        u"SELECT 1 FROM tulva.empresas_permitidas p WHERE p.username = tulva.usuario_banco() AND p.codigo_empresa = :empresa"_s,
        {{u"empresa"_s, empresa.toString().trimmed().toDouble()}}));
    if (permitida) return;
    if (campo && campo->isEnabled()) campo->setFocus(Qt::OtherFocusReason);
    throw platform::Error(u"Empresa não permitida!"_s);
}

void TF_Titulo_Pagar_Detalhe::Local_Cobranca_Usuario()
{
    if (valor("ORIGEM").toString() != u"M") return;
    platform::Connection& banco = Q_TituloPagar->database()->connection();
    const platform::Result r = banco.exec(QString::fromUtf8(kSqlContexto),
                                          {{u"empresa"_s, valor("CODIGO_EMPRESA").toInt()}, {u"chave"_s, QVariant()}});
    const QVariant local = r.value(0, u"local_cobranca"_s);
    if (!platform::isNull(local) && editando()
        && (Q_TituloPagar->state() == platform::DatasetState::Insert || valor("CODIGO_EMPRESA_LOCAL").toDouble() == 0)) {
        define("CODIGO_EMPRESA_LOCAL", local);
        define("RAZAO_SOCIAL_LOCAL", r.value(0, u"razao_local_cobranca"_s));
    }
    EntradaDetalhe e;
    e.origem = u"M"_s;
    e.localCobranca = !platform::isNull(local);
    TabelaControles t;
    detail::Local_Cobranca_Usuario(e, t);
    Aplica(t);
}

void TF_Titulo_Pagar_Detalhe::EmpresaExit()
{
    if (!editando() || DBEdit20->text().trimmed().isEmpty()) return;
    Verifica_Empresa_Permitida(DBEdit20->text(), DBEdit20);
    Local_Cobranca_Usuario();
    define("RAZAO_SOCIAL_EMPRESA", frame::BuscaValor(Q_TituloPagar->database()->connection(), u"tulva_fis.empresa"_s,
                                                     u"razao_social"_s, u"codigo_empresa"_s, valor("CODIGO_EMPRESA")));
}

void TF_Titulo_Pagar_Detalhe::LocalExit()
{
    if (!editando() || DBEdit13->text().trimmed().isEmpty()) return;
    Verifica_Empresa_Permitida(DBEdit13->text(), DBEdit13);
    define("RAZAO_SOCIAL_LOCAL", frame::BuscaValor(Q_TituloPagar->database()->connection(), u"tulva_fis.empresa"_s,
                                                   u"razao_social"_s, u"codigo_empresa"_s, valor("CODIGO_EMPRESA_LOCAL")));
}

void TF_Titulo_Pagar_Detalhe::EspecieExit()
{
    if (!editando() || DBEdit15->text().trimmed().isEmpty()) return;
    const platform::Result r = Q_TituloPagar->database()->connection().exec(u"SELECT /*PRG# 4043*/ e.sequencial_especie_titulo, e.descricao"
        " FROM tulva_fin.especie_titulo e WHERE e.codigo_especie = :codigo"
        " AND EXISTS (SELECT 1 FROM tulva_fin.especie_titulo_usuario u WHERE u.id_especie_titulo = e.sequencial_especie_titulo"
        " AND u.usuario = upper(trim(tulva.usuario_banco())))"_s,
        {{u"codigo"_s, DBEdit15->text().trimmed()}});
    if (r.rowCount() == 0 || vazio(r.value(0, 1))) {
        platform::Messages::informacao(u"Espécie de título não permitida para o usuário! Por favor, verifique!"_s);
        DBEdit15->clear();
        define("CODIGO_ESPECIE", QVariant());
        define("DESCRICAO_ESPECIE_TITULO", QVariant());
        platform::abortSilently();
    }
    define("SEQUENCIAL_ESPECIE_TITULO", r.value(0, 0));
    define("DESCRICAO_ESPECIE_TITULO", r.value(0, 1));
}

void TF_Titulo_Pagar_Detalhe::NumeroExit()
{
    if (!editando()) return;
    define("NUMERO_TITULO", TrocaCaracteresNumero(DBEdit1->text()));
}

void TF_Titulo_Pagar_Detalhe::FornecedorExit()
{
    if (!editando() || DBEdit2->text().trimmed().isEmpty()) return;
    platform::Connection& banco = Q_TituloPagar->database()->connection();
    const platform::Result r = banco.exec(
        u"SELECT /*PRG# 4043*/ f.razao_social, f.cgc, f.tipo_pessoa, f.id_entidade,"
        " tulva_mat.situacao_fornecedor(f.codigo_fornecedor) AS situacao"
        " FROM tulva_mat.fornecedor f WHERE f.codigo_fornecedor = :codigo AND f.situacao = 'A'"_s,
        {{u"codigo"_s, DBEdit2->text().trimmed().toDouble()}});
    if (r.rowCount() == 0) {
        define("RAZAO_SOCIAL_FORNECEDOR", QVariant());
        return;
    }
    define("RAZAO_SOCIAL_FORNECEDOR", r.value(0, 0));
    define("CGC_FORNECEDOR", r.value(0, 1));
    define("TIPO_PESSOA_FORNECEDOR", r.value(0, 2));
    if (!platform::isNull(r.value(0, 3)) && frame::EntidadeAtiva(banco, r.value(0, 3).toDouble()) == 0) {
        platform::Messages::erro(
            u"Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "_s);
        platform::abortSilently();
    }
    if (r.value(0, 4).toString() == u"B") {
        platform::Messages::advertencia(u"Não é possível realizar esta operação com um fornecedor bloqueado"_s,
                                        u"Fornecedor bloqueado"_s);
        DBEdit2->setFocus(Qt::OtherFocusReason);
        platform::abortSilently();
    }
}

void TF_Titulo_Pagar_Detalhe::VencimentoOriginalExit()
{
    if (DBDateEdit3->isEnabled() && DBDateEdit3->isVisible() && platform::isNull(valor("DATA_VENCIMENTO")) && editando()
        && !platform::isNull(valor("DATA_VENCIMENTO_ORIGINAL")))
        define("DATA_VENCIMENTO", valor("DATA_VENCIMENTO_ORIGINAL"));
}

void TF_Titulo_Pagar_Detalhe::VencimentoExit()
{
    if (!editando()) return;
    if (platform::isNull(valor("DATA_VENCIMENTO"))) {
        platform::Messages::informacao(u"Atenção! Informe a data de vencimento! "_s);
        DBDateEdit3->setFocus(Qt::OtherFocusReason);
        platform::abortSilently();
    }
    const QDate desconto = valor("DATA_DESCONTO").toDate();
    if (desconto.isValid() && desconto > valor("DATA_VENCIMENTO").toDate()) {
        platform::Messages::informacao(
            u"ATENÇÃO: A Data Limite para o Desconto não pode ser maior que a Data de Vencimento do Título!"_s);
        define("DATA_DESCONTO", QVariant());
        DBDateEdit4->setFocus(Qt::OtherFocusReason);
    }
}

void TF_Titulo_Pagar_Detalhe::BancoExit()
{
    if (!editando() || DBEdit10->text().trimmed().isEmpty()) return;
    define("NOME_BANCO", frame::BuscaValor(Q_TituloPagar->database()->connection(), u"tulva_fin.banco"_s, u"nome"_s,
                                           u"codigo_banco"_s, valor("CODIGO_BANCO")));
}

void TF_Titulo_Pagar_Detalhe::TabelaRateioExit()
{
    const QString texto = Edit2->text().trimmed();
    bool numero = false;
    const double id = texto.toDouble(&numero);
    lblTabela->setText(!numero ? QString()
                               : frame::BuscaValor(Q_TituloPagar->database()->connection(), u"tulva_ger.tabela_rateio"_s,
                                                   u"descricao"_s, u"id_tabela_rateio"_s, id)
                                     .toString());
}

void TF_Titulo_Pagar_Detalhe::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F3) {
        static const std::pair<const char*, const char*> pares[] = {
            {nomes::Empresa, nomes::B_Empresa}, {nomes::Local, nomes::B_Local},     {nomes::Especie, nomes::B_Especie},
            {nomes::Fornecedor, nomes::B_Fornecedor}, {nomes::Moeda, nomes::B_Indice}, {nomes::Banco, nomes::B_Banco},
            {nomes::Contrato, nomes::B_Contrato}, {nomes::Documento, nomes::B_Matricula},
            {"edtFavorecido", "btnFavorecido"}, {"Edit2", "SpeedButton4"}};
        const QWidget* foco = focusWidget();
        for (const auto& [campo, nomeBotao] : pares) {
            if (!foco || foco->objectName() != QLatin1String(campo)) continue;
            if (auto* b = findChild<QPushButton*>(QString::fromLatin1(nomeBotao)); b && b->isEnabled()) b->click();
            event->accept();
            return;
        }
    }
    TF_DetailGrid2::keyPressEvent(event);
}

void TF_Titulo_Pagar_Detalhe::Pesquisa5(QPushButton* botao, platform::DBEdit* edit, const QString& sql, int coluna, int padrao)
{
    if (!botao->isEnabled()) return;
    if (!edit->isReadOnly() && edit->isEnabled()) edit->setFocus(Qt::OtherFocusReason);
    frame::TF_PesquisaGlobal5 dialogo(this);
    QVariant resultado;
    dialogo.Open(sql, coluna, resultado, QString(), frame::pgSingle, 1, padrao);
    Escolhido(edit, resultado);
}

void TF_Titulo_Pagar_Detalhe::Pesquisa(QPushButton* botao, platform::DBEdit* edit, const QString& sql, bool palavra)
{
    if (!botao->isEnabled()) return;
    if (!edit->isReadOnly() && edit->isEnabled()) edit->setFocus(Qt::OtherFocusReason);
    frame::TF_PesquisaGlobal dialogo(this);
    dialogo.Query->setSql(sql);
    dialogo.ResultField = 2;
    dialogo.WordSearch = palavra;
    QVariant resultado;
    dialogo.Open(resultado);
    Escolhido(edit, resultado);
}

// A lookup's answer: written to the edit's field and the edit's exit run; nothing when cancelled.
void TF_Titulo_Pagar_Detalhe::Escolhido(platform::DBEdit* edit, const QVariant& resultado)
{
    if (platform::isNull(resultado) || !editando()) return;
    Q_TituloPagar->field(edit->dataField()).setValue(resultado);
    if (edit->onExit) edit->onExit(*edit);
}

void TF_Titulo_Pagar_Detalhe::B_GravaClick()
{
    ExecutaOnExit();
    ChecaNumeroEspecie();
    if (!editando()) Q_TituloPagar->edit();
    if (lista_.utiliza_devolucao == 1) {
        Gravar();
        gravouDevolucao_ = true;
        close();
        return;
    }
    TF_DetailGrid2::B_GravaClick();
}

void TF_Titulo_Pagar_Detalhe::ChecaNumeroEspecie()
{
    if (vazio(valor("NUMERO_TITULO"))) {
        platform::Messages::erro(u"Numero do Titulo Precisa Ser Preenchido !"_s);
        platform::abortSilently();
    }
    if (vazio(valor("CODIGO_ESPECIE"))) {
        platform::Messages::erro(u"Espécie de Título não permitida para o usuário! Por favor, verifique!"_s);
        platform::abortSilently();
    }
}

void TF_Titulo_Pagar_Detalhe::GravaSemJanela()
{
    ChecaNumeroEspecie();
    Gravar();
}

void TF_Titulo_Pagar_Detalhe::B_NovoClick()
{
    GeraCustoTituloPagar();
    Verifica_Rateio();
    if (!editando()) Q_TituloPagar->edit();
    TF_DetailGrid2::B_NovoClick();
    frame::HabilitaCampo(DBEdit20, true);
    b_Empresa->setEnabled(true);
    for (const char* n : {nomes::Desconto, nomes::DataDesconto, nomes::Observacao, nomes::ObservacaoPagFor})
        if (auto* w = findChild<QWidget*>(QString::fromLatin1(n))) w->setEnabled(true);
    if (B_Novo->isEnabled() && RG_Origem->isEnabled()) RG_Origem->setFocus(Qt::OtherFocusReason);
}

void TF_Titulo_Pagar_Detalhe::B_GerarParcelasClick()
{
    ExecutaOnExit();
    if (vazio(valor("VALOR"))) {
        platform::Messages::erro(u"Valor deve ser digitado !"_s);
        DBEdit4->setFocus(Qt::OtherFocusReason);
        return;
    }
    const auto& gerar = titles::Fabricas().gerarParcelas;
    if (!gerar) {
        // Nothing is saved for a dialog that is not there.
        platform::Messages::informacao(kAindaNao);
        return;
    }
    GeraCustoTituloPagar();
    if (AtivaOuDesativa && vazio(valor("DATA_BAIXA")) && editando()) {
        if (lista_.utiliza_devolucao == 1) Gravar();
        else Grava();
        // A refused save leaves the row in edit: no instalments from an unsaved title.
        if (Q_TituloPagar->cachedUpdates() && Q_TituloPagar->updatesPending()) return;
    }
    const double atual = valor("SEQUENCIAL_TITULO_PAGAR").toDouble();
    titles::ChamadaParcelas chamada;
    chamada.valor = valor("VALOR").toDouble();
    chamada.vencimentoOriginal = valor("DATA_VENCIMENTO_ORIGINAL").toDate();
    chamada.ativaOuDesativa = AtivaOuDesativa;
    chamada.grava = [this] {
        if (lista_.utiliza_devolucao == 1) Gravar();
        else Grava();
    };
    chamada.verificaRateio = [this] { Verifica_Rateio(); };
    const double novo = gerar(lista_, chamada);
    const double chave = novo != 0 ? novo : atual;
    Q_TituloPagar->close();
    if (!lista_.sql_titulo_pagar.isEmpty()) Q_TituloPagar->setSql(lista_.sql_titulo_pagar);
    lista_.AbreNoTitulo(chave);
    Q_TituloPagar->edit();
    TemCustos();
    PageControl1->setCurrentIndex(0);
    if (DBDateEdit2->isEnabled()) DBDateEdit2->setFocus(Qt::OtherFocusReason);
    gerou_parcela = 1;
}

void TF_Titulo_Pagar_Detalhe::Verifica_Rateio()
{
    const double valorTitulo = valor("VALOR").toDouble();
    if (!AtivaOuDesativa || valorTitulo == 0) return;
    const platform::Result r = Q_TituloPagar->database()->connection().exec(uR"(
        SELECT /*PRG# 4044*/
               COALESCE((SELECT max(e.obrigatorio_rateio_custo_pagar) FROM tulva_fin.especie_titulo e
                          WHERE e.codigo_especie = :especie), 0),
               (SELECT COALESCE(sum(c.valor), 0) FROM tulva_fin.custo_titulo_pagar c
                 WHERE c.sequencial_titulo_pagar = :chave))"_s,
                                                                        {{u"especie"_s, valor("CODIGO_ESPECIE")},
                                                                         {u"chave"_s, valor("SEQUENCIAL_TITULO_PAGAR")}});
    if (r.value(0, 0).toInt() != 1) return;
    if (const auto recusa = ConfereRateio(valorTitulo, r.value(0, 1).toDouble())) {
        if (!editando()) Q_TituloPagar->edit();
        frame::MostraRecusa(this, *recusa);
    }
}

void TF_Titulo_Pagar_Detalhe::Gravar()
{
    try {
        // A savepoint in the caller's unit: a failed statement undoes only this save and leaves
        // the wizard's work usable; the caller's commit or rollback decides.
        platform::Transaction unidade(Q_TituloPagar->database()->connection());
        Q_TituloPagar->post();
        Q_TituloPagar->applyUpdates();
        AplicaDesvinculo();
        GeraCustoNaGravacao();
        // Return mode: a cost row deleted from the cached rows is written with the title, in the
        // wizard's unit, so the wizard's cancel gives it back.
        const bool custos = Q_Custo_Titulo_Pagar->active() && Q_Custo_Titulo_Pagar->updatesPending();
        if (custos) Q_Custo_Titulo_Pagar->applyUpdates();
        // So is a modality row deleted from the cached rows.
        const bool modalidades = Q_Titulo_Modalidade->active() && Q_Titulo_Modalidade->updatesPending();
        if (modalidades) Q_Titulo_Modalidade->applyUpdates();
        unidade.commit();
        Q_TituloPagar->commitUpdates();
        if (custos) Q_Custo_Titulo_Pagar->commitUpdates();
        if (modalidades) Q_Titulo_Modalidade->commitUpdates();
        Q_TituloPagar->edit();
    } catch (...) {
        try {
            if (!editando()) Q_TituloPagar->edit();
        } catch (...) {}
        throw;
    }
}

void TF_Titulo_Pagar_Detalhe::closeEvent(QCloseEvent* event)
{
    // Return mode asks Yes or No and saves inside the wizard's unit.
    if (lista_.utiliza_devolucao == 1 && !SomenteLeitura() && Q_TituloPagar->active() && Q_TituloPagar->cachedUpdates()
        && (Q_TituloPagar->updatesPending() || Q_TituloPagar->rowChanged())) {
        if (platform::Messages::padrao(u"Dados alterados. Deseja gravar o registro?"_s, QMessageBox::Question,
                                       QMessageBox::Yes | QMessageBox::No)
            == QMessageBox::Yes) {
            if (!platform::Guarded([this] { Gravar(); })) {
                event->ignore();
                return;
            }
            gravouDevolucao_ = true;
        } else {
            // No: the title is given up here, so the base's own question does not come again
            // (and save it after all).
            platform::Guarded([this] { Cancela(); });
        }
    }
    TF_DetailGrid2::closeEvent(event);
    if (event->isAccepted()) gravouDevolucao_ = false;
}

bool TF_Titulo_Pagar_Detalhe::PrazoMinimoRecusado()
{
    const platform::Result r = Q_TituloPagar->database()->connection().exec(
        QString::fromUtf8(kSqlPrazo), {{u"local"_s, valor("CODIGO_EMPRESA_LOCAL")},
                                       {u"empresa"_s, valor("CODIGO_EMPRESA")},
                                       {u"chave"_s, valor("SEQUENCIAL_TITULO_PAGAR")}});
    int minimo = r.value(0, 0).toInt();
    const int empenho = r.value(0, 1).toInt();
    if (empenho >= 0) minimo = empenho;
    const QDate emissao = valor("DATA_EMISSAO").toDate(), vencimento = valor("DATA_VENCIMENTO").toDate();
    const qint64 dias = emissao.isValid() && vencimento.isValid() ? emissao.daysTo(vencimento) : 0;
    if (minimo <= 0 || dias >= minimo || r.value(0, 2).toBool()) return false;
    platform::Messages::informacao(u"O prazo de vencimento deve ser maior que "_s + QString::number(minimo) + u" dias!"_s);
    PageControl1->setCurrentIndex(0);
    DBDateEdit2->setFocus(Qt::OtherFocusReason);
    return true;
}

bool TF_Titulo_Pagar_Detalhe::FechaRegistro()
{
    // The split must add up before the window closes, unless the entry note is open behind it.
    const bool notaAberta = AbertoPelaNota
                            || (entry_notes::F_Nota_Entrada_Detalhe_Novo && entry_notes::F_Nota_Entrada_Detalhe_Novo->isVisible());
    if (AtivaOuDesativa && !notaAberta && Q_TituloPagar->active() && !platform::Guarded([this] { Verifica_Rateio(); }))
        return false;
    if (AtivaOuDesativa && !SomenteLeitura() && Q_TituloPagar->active()) {
        // The minimum term, only while changes remain unsaved (or return mode saved them on the way out).
        const bool pendente = Q_TituloPagar->cachedUpdates() && (Q_TituloPagar->updatesPending() || Q_TituloPagar->rowChanged());
        if ((pendente || gravouDevolucao_) && PrazoMinimoRecusado()) return false;
    }
    // What the show step locked is given back for the next showing.
    for (QWidget* w : {static_cast<QWidget*>(DBEdit13), static_cast<QWidget*>(DBEdit20), static_cast<QWidget*>(DBEdit15),
                       static_cast<QWidget*>(DBEdit1), static_cast<QWidget*>(DBEdit2), static_cast<QWidget*>(DBEdit4),
                       static_cast<QWidget*>(DBEdit7), static_cast<QWidget*>(DBEdit10), static_cast<QWidget*>(DBEdit11),
                       static_cast<QWidget*>(DBDateEdit2), static_cast<QWidget*>(DBDateEdit3),
                       static_cast<QWidget*>(DBDateEdit4), static_cast<QWidget*>(DBMemo1), static_cast<QWidget*>(DBMemo2),
                       static_cast<QWidget*>(RG_Origem)})
        w->setEnabled(true);
    if (editando()) Cancela();
    desvincula_.reset();
    // Instalments made during this showing: the list starts over on the open titles so the new
    // ones are listed (after the term check, which reads this title's row).
    if (AtivaOuDesativa && gerou_parcela == 1) ReiniciaLista();
    return true;
}

void TF_Titulo_Pagar_Detalhe::ReiniciaLista()
{
    Q_TituloPagar->close();
    Q_TituloPagar->bind(u"CHAVE"_s, 0);
    lista_.Combo_Empresa->setCurrentIndex(lista_.Combo_Empresa->findData(QVariant(0)));
    if (lista_.Combo_Empresa->currentIndex() < 0)
        lista_.Combo_Empresa->setCurrentIndex(lista_.Combo_Empresa->findText(u"<Todas>"_s));
    lista_.CB_Abertos->setChecked(true);
    lista_.CB_Liquidados->setChecked(false);
    lista_.CB_Vencidos->setChecked(false);
    lista_.ComboBox1->setCurrentIndex(0);
    lista_.ComboBox2->setCurrentIndex(0);
    lista_.Word_Search->clear();
    lista_.B_Pesquisa->click();
}

void TF_Titulo_Pagar_Detalhe::ReabreHistoricos(const PaineisMoeda& paineis)
{
    const QVariant chave = valor("SEQUENCIAL_TITULO_PAGAR");
    historico->Carrega(chave, paineis.paineisEstrangeiros,
                       paineis.paineisEstrangeiros ? paineis.cifra : valor("CIFRA").toString());
    relacionadas->Carrega(chave, valor("ORIGEM").toString() == u"A");
}

void TF_Titulo_Pagar_Detalhe::MostraMoeda(const PaineisMoeda& paineis)
{
    pnlFechamentoCambio->setVisible(paineis.fechamentoCambio);
    DBEdit_CotacaoCabecalho->setVisible(paineis.cotacaoDia);
    if (lblCotacaoDia) lblCotacaoDia->setVisible(paineis.cotacaoDia);
}

void TF_Titulo_Pagar_Detalhe::MostraDocumento(const DocumentoFavorecido& documento)
{
    if (lblCgcFavorecido) lblCgcFavorecido->setText(documento.rotulo);
    if (platform::Field* f = Q_TituloPagar->findField(u"CGC_FAVORECIDO"_s)) f->editMask = documento.mascara;
}

// The favoured party's document as the account row has it; its controls open only while the
// title has no payment modality row (and the window may change it). A payroll title, a closed
// entry note's title and the title of an entry note's tax keep them locked with the rest.
void TF_Titulo_Pagar_Detalhe::PreparaFavorecido()
{
    platform::Connection& banco = Q_TituloPagar->database()->connection();
    MostraDocumento(DocumentoDoFavorecido(banco, valor("TIPO_PESSOA_FAVORECIDO_CCE")));
    const bool travado = valor("ORIGEM").toString() == u"L" || v_nota_entrada_fechado
                         || !platform::isNull(valor("SEQUENCIAL_TRIBUTACAO_ENTRADA"));
    const bool editavel =
        !SomenteLeitura() && AtivaOuDesativa && !travado && FavorecidoEditavel(banco, *Q_TituloPagar);
    for (const char* n : {"edtFavorecido", "btnFavorecido"})
        if (auto* w = findChild<QWidget*>(QString::fromLatin1(n))) w->setEnabled(editavel);
}

void TF_Titulo_Pagar_Detalhe::AplicaDesconto(const std::optional<ControlesDesconto>& c)
{
    if (!c) return;
    DBDateEdit4->setEnabled(c->dataHabilitada);
    if (auto* tipo = findChild<QWidget*>(QString::fromLatin1(nomes::TipoDesconto))) {
        tipo->setEnabled(c->tipoHabilitado);
        QPalette p = tipo->palette();
        p.setColor(QPalette::Base, c->tipoHabilitado ? QColor(Qt::white) : QColor(240, 240, 240));
        tipo->setPalette(p);
    }
    frame::FocaControle(this, c->foco);
}

// The exits of the value, charge, discount, currency, contract and favoured-party edits, by the
// control's name: each is one call of ValoresTituloPagar; a refusal that aborts is shown with
// MostraRecusa, a warning that lets the exit go on with AvisaRecusa.
void TF_Titulo_Pagar_Detalhe::Saida(const QString& controle)
{
    platform::Connection& banco = Q_TituloPagar->database()->connection();
    platform::Query& t = *Q_TituloPagar;
    const QString origem = valor("ORIGEM").toString();
    const auto e = [&](const char* nome) { return controle == QLatin1String(nome); };
    if (e(nomes::Valor) || controle == u"DBEdit_ValorFechamentoCambio") {
        if (e(nomes::Valor)) {
            // An entry note's title gets its split again at the new value first.
            saindoValor_ = true;
            const auto fim = qScopeGuard([this] { saindoValor_ = false; });
            GeraCustoTituloPagar();
        }
        SaidaValor(banco, t, origem);
    } else if (e(nomes::Multa) || e(nomes::DataDesconto)) {
        if (const auto recusa = SaidaDataDesconto(banco, t)) frame::AvisaRecusa(this, *recusa);
    } else if (e(nomes::MultaPerc)) {
        SaidaJurosMulta(banco, t);
    } else if (e(nomes::MoraPerc)) {
        SaidaJurosMora(banco, t);
    } else if (e(nomes::MoraDiaria)) {
        SaidaMoraDiaria(banco, t);
    } else if (e(nomes::ValorJuros)) {
        SaidaValorJuros(banco, t);
    } else if (e(nomes::DescontoDiario)) {
        SaidaDescontoDiario(banco, t);
    } else if (e(nomes::Desconto)) {
        AplicaDesconto(SaidaDesconto(banco, t));
    } else if (e(nomes::TipoDesconto)) {
        AplicaDesconto(SaidaTipoDesconto(banco, t));
    } else if (e(nomes::TaxaBoleto)) {
        SaidaTaxaBoleto(banco, t);
    } else if (e(nomes::Moeda)) {
        const SaidaMoedaResultado r = SaidaMoeda(banco, t, SomenteLeitura());
        if (r.aviso) frame::AvisaRecusa(this, *r.aviso);
        MostraMoeda(r.paineis);
    } else if (e(nomes::Contrato)) {
        if (const auto recusa = SaidaContrato(banco, t, origem)) frame::MostraRecusa(this, *recusa);
    } else if (controle == u"edtFavorecido") {
        DocumentoFavorecido documento;
        const auto recusa = SaidaFavorecido(banco, t, documento);
        if (recusa) frame::MostraRecusa(this, *recusa);
        MostraDocumento(documento);
    }
}

// The lookups of the currency, contract, enrolment and favoured party, by the button's name; each
// runs only while its button is enabled.
void TF_Titulo_Pagar_Detalhe::Pesquisa(const QString& botao)
{
    auto* b = findChild<QPushButton*>(botao);
    if (!b || !b->isEnabled()) return;
    if (botao == QLatin1String(nomes::B_Indice)) {
        Pesquisa(b, DBEdit4, QString::fromUtf8(kSqlIndice), false);
        return;
    }
    PesquisaCabecalho pesquisa;
    QString campo, edit;
    if (botao == QLatin1String(nomes::B_Contrato)) {
        pesquisa = PesquisaContrato(*Q_TituloPagar);
        campo = u"ID_CONTRATO"_s;
        edit = QString::fromLatin1(nomes::Contrato);
    } else if (botao == QLatin1String(nomes::B_Matricula)) {
        pesquisa = PesquisaMatricula(*Q_TituloPagar);
        campo = u"DOCUMENTO"_s;
        edit = QString::fromLatin1(nomes::Documento);
    } else if (botao == u"btnFavorecido") {
        if (const auto recusa = PesquisaFavorecido(*Q_TituloPagar, pesquisa)) frame::MostraRecusa(this, *recusa);
        campo = u"CODIGO_FAVORECIDO"_s;
        edit = u"edtFavorecido"_s;
    } else {
        return;
    }
    frame::FocaControle(this, edit);
    if (!AbrePesquisa(this, pesquisa, *Q_TituloPagar, campo)) return;
    // The chosen favoured party is checked as if typed; a contract or an enrolment chosen from
    // the list needs no check.
    if (campo == u"CODIGO_FAVORECIDO") Saida(edit);
}

} // namespace tulva::payables::detail

namespace tulva::payables::detail {

void TF_Titulo_Pagar_Detalhe::ReabreCustos()
{
    if (!Q_TituloPagar->active()) return;
    Q_Custo_Titulo_Pagar->close();
    Q_Custo_Titulo_Pagar->bind(u"chave"_s, valor("SEQUENCIAL_TITULO_PAGAR"));
    Q_Custo_Titulo_Pagar->open();
    ReabreTotaisCusto();
}

void TF_Titulo_Pagar_Detalhe::ReabreModalidades()
{
    if (!Q_TituloPagar->active()) return;
    const QVariant chave = valor("SEQUENCIAL_TITULO_PAGAR");
    Q_Titulo_Modalidade->close();
    Q_Titulo_Modalidade->bind(u"titulo"_s, chave).open();
    Q_Total_Modalidade->close();
    Q_Total_Modalidade->bind(u"titulo"_s, chave).open();
}

titles::TotaisModalidadeTitulo TF_Titulo_Pagar_Detalhe::ReabreTotaisModalidade()
{
    Q_Total_Modalidade->close();
    Q_Total_Modalidade->bind(u"titulo"_s, valor("SEQUENCIAL_TITULO_PAGAR")).open();
    titles::TotaisModalidadeTitulo t;
    if (!Q_Total_Modalidade->isEmpty()) {
        t.valorTotal = Q_Total_Modalidade->field(u"VALOR_TOTAL"_s).asFloat();
        t.valorModalidadeBaixada = Q_Total_Modalidade->field(u"VALOR_MODALIDADE_BAIXADA"_s).asFloat();
    }
    return t;
}

void TF_Titulo_Pagar_Detalhe::HabilitaAdicionaModalidade()
{
    if (!F_Titulo_Pagar_Detalhe_Modalidade || !Q_TituloPagar->active() || !Q_Titulo_Modalidade->active()) return;
    const bool linhas = !Q_Titulo_Modalidade->isEmpty();
    const auto total = [&](const char* c) { return linhas ? Q_Titulo_Modalidade->field(QString::fromLatin1(c)).asFloat() : 0.0; };
    const CarteiraModalidade c = CalculaCarteira(
        Valor_Liquido_Hoje(*Q_TituloPagar),
        Total_Baixas_Sem_Modalidade(Q_TituloPagar->database()->connection(), valor("SEQUENCIAL_TITULO_PAGAR")), linhas,
        total("VALOR_TOTAL_LANCADO"), total("VALOR_TOTAL_REJEITADO"));
    // What the control states locked (a tax's title) stays locked; a title only shown gets no
    // row added or deleted.
    const auto permitido = [this](const char* nome) {
        const auto it = estados_.constFind(QString::fromLatin1(nome));
        return it == estados_.cend() || !it->habilitado || *it->habilitado;
    };
    B_AdicionaModalidade->setEnabled(permitido(nomes::B_AdicionaModalidade) && c.restante > 0 && !v_nota_entrada_fechado
                                     && !SomenteLeitura());
    B_ExcluiModalidade->setEnabled(permitido(nomes::B_ExcluiModalidade) && !SomenteLeitura());
}

void TF_Titulo_Pagar_Detalhe::B_AdicionaModalidadeClick()
{
    if (!F_Titulo_Pagar_Detalhe_Modalidade || !B_AdicionaModalidade->isEnabled() || !editando()) return;
    ExecutaOnExit();
    frame::TF_DetailGrid2& janela = F_Titulo_Pagar_Detalhe_Modalidade->janelaModalidade();
    if (lista_.utiliza_devolucao == 1) {
        Gravar();
        janela.MainTable = Q_Titulo_Modalidade;
        Q_Titulo_Modalidade->append();
        platform::Dialogs::exec(janela);
        if (Q_Titulo_Modalidade->state() == platform::DatasetState::Insert) Q_Titulo_Modalidade->cancel();
    } else {
        Grava();
        // A refused save leaves the title unstored: a row needs the stored title's key.
        if (Q_TituloPagar->cachedUpdates() && Q_TituloPagar->updatesPending()) return;
        if (!editando()) Q_TituloPagar->edit();
        janela.NovoRegistro(*Q_Titulo_Modalidade);
    }
    if (!v_nota_entrada_fechado && !editando()) Q_TituloPagar->edit();
    ReabreModalidades();
    HabilitaAdicionaModalidade();
}

void TF_Titulo_Pagar_Detalhe::B_ModificaModalidadeClick()
{
    if (!F_Titulo_Pagar_Detalhe_Modalidade || !B_ModificaModalidade->isEnabled() || !Q_Titulo_Modalidade->active()
        || Q_Titulo_Modalidade->isEmpty())
        return;
    ExecutaOnExit();
    frame::TF_DetailGrid2& janela = F_Titulo_Pagar_Detalhe_Modalidade->janelaModalidade();
    const bool inserindo = Q_TituloPagar->state() == platform::DatasetState::Insert;
    if (SomenteLeitura()) {
        // A title only shown has its row shown the same way: nothing of it is written.
        janela.ConsultaRegistro(*Q_Titulo_Modalidade);
    } else if (lista_.utiliza_devolucao == 1) {
        if (inserindo) Gravar();
        janela.MainTable = Q_Titulo_Modalidade;
        Q_Titulo_Modalidade->edit();
        platform::Dialogs::exec(janela);
        if (Q_Titulo_Modalidade->state() == platform::DatasetState::Edit) Q_Titulo_Modalidade->cancel();
    } else {
        if (inserindo) {
            Grava();
            if (Q_TituloPagar->cachedUpdates() && Q_TituloPagar->updatesPending()) return;
            if (!editando()) Q_TituloPagar->edit();
        }
        janela.AlteraRegistro(*Q_Titulo_Modalidade);
    }
    ReabreModalidades();
    HabilitaAdicionaModalidade();
}

void TF_Titulo_Pagar_Detalhe::B_ExcluiModalidadeClick()
{
    if (!F_Titulo_Pagar_Detalhe_Modalidade || !B_ExcluiModalidade->isEnabled() || !Q_Titulo_Modalidade->active()
        || Q_Titulo_Modalidade->isEmpty())
        return;
    if (lista_.utiliza_devolucao == 1) {
        // Only the cached rows: the title's save writes the delete in the wizard's unit.
        Q_Titulo_Modalidade->remove();
    } else {
        if (!F_Titulo_Pagar_Detalhe_Modalidade->janelaModalidade().ExcluiRegistro(*Q_Titulo_Modalidade)) return;
        Q_Titulo_Modalidade->close();
        Q_Titulo_Modalidade->bind(u"titulo"_s, valor("SEQUENCIAL_TITULO_PAGAR")).open();
    }
    ReabreTotaisModalidade();
    HabilitaAdicionaModalidade();
}

void TF_Titulo_Pagar_Detalhe::AtualizaValorCarteira()
{
    if (!vazio(valor("DATA_BAIXA")) || platform::isNull(valor("SEQUENCIAL_TITULO_PAGAR"))) return;
    platform::Connection& banco = Q_TituloPagar->database()->connection();
    const bool linhas = !Q_Titulo_Modalidade->isEmpty();
    const auto total = [&](const char* c) { return linhas ? Q_Titulo_Modalidade->field(QString::fromLatin1(c)).asFloat() : 0.0; };
    const CarteiraModalidade c =
        CalculaCarteira(Valor_Liquido_Hoje(*Q_TituloPagar), Total_Baixas_Sem_Modalidade(banco, valor("SEQUENCIAL_TITULO_PAGAR")),
                        linhas, total("VALOR_TOTAL_LANCADO"), total("VALOR_TOTAL_REJEITADO"));
    if (!c.valorCarteira) return;
    // A title only shown, or one being typed and not yet stored, is never written from here.
    if (SomenteLeitura() || Q_TituloPagar->state() == platform::DatasetState::Insert) {
        if (auto* e = findChild<QLineEdit*>(u"DBEdit_ValorCarteira"_s))
            e->setText(platform::formatFloat(u"##,###,##0.00"_s, *c.valorCarteira));
        return;
    }
    if (!editando()) Q_TituloPagar->edit();
    define("VALOR_CARTEIRA", *c.valorCarteira);
    Calcula_Valor_Liquido(banco, *Q_TituloPagar);
    if (!linhas) lista_.v_atualiza_modalidade = true;
    const auto volta = qScopeGuard([this] { lista_.v_atualiza_modalidade = false; });
    GravaTitulo();
}

void TF_Titulo_Pagar_Detalhe::ReabreTotaisCusto()
{
    if (!Q_TituloPagar->active()) return;
    Q_Total_Custo->close();
    Q_Total_Custo->bind(u"chave"_s, valor("SEQUENCIAL_TITULO_PAGAR"));
    Q_Total_Custo->open();
    MostraTotaisCusto(F_Titulo_Pagar_Detalhe_Custo);
}

void TF_Titulo_Pagar_Detalhe::MostraTotaisCusto(TF_Titulo_Pagar_Detalhe_Custo* dialogo)
{
    // In the title's currency mask; the whole value still to distribute without rows.
    QString mascara = Q_TituloPagar->field(u"VALOR"_s).displayFormat;
    if (mascara.isEmpty()) mascara = u"##,###,##0.00"_s;
    const auto texto = [&](const QVariant& v) { return platform::formatFloat(mascara, v.toDouble()); };
    const bool linhas = Q_Total_Custo->active() && !Q_Total_Custo->isEmpty();
    const QString distribuido = linhas ? texto(Q_Total_Custo->field(u"VALOR_DISTRIBUIDO"_s).value()) : QString();
    const QString restante = texto(linhas ? Q_Total_Custo->field(u"A_DISTRIBUIR"_s).value() : valor("VALOR"));
    lblValorTitulo->setText(texto(valor("VALOR")));
    DBText13->setText(distribuido);
    DBText12->setText(restante);
    if (dialogo) {
        dialogo->DBText13->setText(distribuido);
        dialogo->DBText12->setText(restante);
    }
}

TituloCusto TF_Titulo_Pagar_Detalhe::TituloDoCusto() const
{
    TituloCusto t;
    t.chave = valor("SEQUENCIAL_TITULO_PAGAR");
    t.empresa = valor("CODIGO_EMPRESA");
    t.empresaLocal = valor("CODIGO_EMPRESA_LOCAL");
    t.fornecedor = valor("CODIGO_FORNECEDOR");
    t.notaEntrada = valor("SEQUENCIAL_NOTA_ENTRADA");
    t.numero = valor("NUMERO_TITULO").toString();
    t.origem = valor("ORIGEM").toString();
    t.emissao = valor("DATA_EMISSAO").toDate();
    t.vencimento = valor("DATA_VENCIMENTO").toDate();
    return t;
}

bool TF_Titulo_Pagar_Detalhe::valorAlterado() const
{
    const platform::Field& f = Q_TituloPagar->field(u"VALOR"_s);
    return Q_TituloPagar->state() == platform::DatasetState::Insert || f.value().toDouble() != f.oldValue().toDouble();
}

void TF_Titulo_Pagar_Detalhe::VerificaPermissaoDistribuicao(AcaoCusto acao)
{
    const FatosPermissao f = LeFatosPermissao(Q_TituloPagar->database()->connection(),
                                              valor("SITUACAO_APROVACAO").toString(), valor("ORIGEM").toString());
    if (const auto r = PermissaoDistribuicao(acao, f)) frame::MostraRecusa(this, *r);
}

void TF_Titulo_Pagar_Detalhe::GravaTitulo()
{
    if (lista_.utiliza_devolucao == 1) Gravar();
    else {
        Grava();
        if (!editando()) Q_TituloPagar->edit();
    }
}

void TF_Titulo_Pagar_Detalhe::b_adicionaClick()
{
    ExecutaOnExit();
    VerificaPermissaoDistribuicao(AcaoCusto::Adicionar);
    // The title is stored before a row is added, so its key and value are there for the rows.
    if (Q_TituloPagar->state() == platform::DatasetState::Insert || valorAlterado()
        || Q_TituloPagar->state() == platform::DatasetState::Edit) {
        GravaTitulo();
    } else {
        Q_TituloPagar->edit();
        desabilita_origem_avulso();
        return;
    }
    if (lista_.utiliza_devolucao == 1) {
        Q_Custo_Titulo_Pagar->append();
        platform::Dialogs::exec(*F_Titulo_Pagar_Detalhe_Custo);
        if (Q_Custo_Titulo_Pagar->state() == platform::DatasetState::Insert) Q_Custo_Titulo_Pagar->cancel();
    } else {
        if (!editando()) Q_TituloPagar->edit();
        F_Titulo_Pagar_Detalhe_Custo->NovoRegistro(*Q_Custo_Titulo_Pagar);
    }
    if (!editando()) Q_TituloPagar->edit();
    ReabreTotaisCusto();
    desabilita_origem_avulso();
}

void TF_Titulo_Pagar_Detalhe::b_modificaClick()
{
    if (!b_modifica->isEnabled() || Q_Custo_Titulo_Pagar->isEmpty()) return;
    ExecutaOnExit();
    VerificaPermissaoDistribuicao(AcaoCusto::Alterar);
    if (Q_TituloPagar->state() == platform::DatasetState::Insert || valorAlterado()) GravaTitulo();
    if (lista_.utiliza_devolucao == 1) {
        Q_Custo_Titulo_Pagar->edit();
        platform::Dialogs::exec(*F_Titulo_Pagar_Detalhe_Custo);
        if (Q_Custo_Titulo_Pagar->state() == platform::DatasetState::Edit) Q_Custo_Titulo_Pagar->cancel();
    } else {
        F_Titulo_Pagar_Detalhe_Custo->AlteraRegistro(*Q_Custo_Titulo_Pagar);
    }
    ReabreTotaisCusto();
}

void TF_Titulo_Pagar_Detalhe::b_excluiClick()
{
    if (Q_Custo_Titulo_Pagar->isEmpty()) return;
    VerificaPermissaoDistribuicao(AcaoCusto::Excluir);
    if (lista_.utiliza_devolucao == 1) {
        // Only the cached rows: the title's save writes it in the wizard's unit.
        Q_Custo_Titulo_Pagar->remove();
    } else if (!F_Titulo_Pagar_Detalhe_Custo->ExcluiRegistro(*Q_Custo_Titulo_Pagar)) {
        return;
    }
    ReabreTotaisCusto();
    const bool linhas = !Q_Total_Custo->isEmpty();
    if (const auto aviso = AvisoRestante(linhas ? std::optional<double>(Q_Total_Custo->field(u"A_DISTRIBUIR"_s).value().toDouble())
                                                : std::nullopt,
                                         valor("VALOR").toDouble()))
        platform::Messages::advertencia(*aviso);
}

void TF_Titulo_Pagar_Detalhe::Q_Custo_Titulo_PagarAfterInsert()
{
    platform::Query& c = *Q_Custo_Titulo_Pagar;
    c.field(u"ID_CUSTO_TITULO_PAGAR"_s).setValue(frame::ProximoSequencial(c.database()->connection(), u"TULVA_FIN.SQ_CUSTO_TITULO_PAGAR"_s));
    c.field(u"SEQUENCIAL_TITULO_PAGAR"_s).setValue(valor("SEQUENCIAL_TITULO_PAGAR"));
    ReabreTotaisCusto();
    // The rest still to distribute, or the whole value when nothing is.
    c.field(u"VALOR"_s).setValue(!Q_Total_Custo->isEmpty() ? Q_Total_Custo->field(u"A_DISTRIBUIR"_s).value() : valor("VALOR"));
}

void TF_Titulo_Pagar_Detalhe::Q_Custo_Titulo_PagarBeforePost()
{
    platform::Query& c = *Q_Custo_Titulo_Pagar;
    platform::Connection& banco = c.database()->connection();
    const bool unificado = plano_contas_unificado == 1;
    TF_Titulo_Pagar_Detalhe_Custo& dialogo = *F_Titulo_Pagar_Detalhe_Custo;
    // The account's fill or clear of the object first, so the checks read the row as it goes.
    if (unificado) dialogo.verifica_conta_contabil(c.field(u"CODIGO_EMPENHO"_s).value());
    LinhaCusto linha;
    linha.inserindo = c.state() == platform::DatasetState::Insert;
    linha.empenho = c.field(u"CODIGO_EMPENHO"_s).value();
    linha.objeto = c.field(u"CODIGO_OBJETO_CUSTO"_s).value();
    linha.empenhoGravado = c.field(u"CODIGO_EMPENHO"_s).oldValue();
    linha.objetoGravado = c.field(u"CODIGO_OBJETO_CUSTO"_s).oldValue();
    const FatosCusto fatos = LeFatosCusto(banco, linha, TituloDoCusto(), unificado);
    if (const auto r = ChecaLinhaCusto(linha, fatos)) frame::MostraRecusa(&dialogo, *r);
    if (unificado && fatos.conta.possuiCentroCusto == 0) c.field(u"CODIGO_OBJETO_CUSTO"_s).setValue(QVariant());
    const QVariant historico = c.field(u"CODIGO_HISTORICO"_s).value();
    c.field(u"ID_HISTORICO"_s).setValue(vazio(historico) ? QVariant()
                                                        : frame::BuscaValor(banco, u"tulva_fis.historico"_s, u"id_historico"_s,
                                                                            u"codigo_historico"_s, historico.toString().trimmed()));
}

void TF_Titulo_Pagar_Detalhe::Q_Custo_Titulo_PagarBeforeDelete()
{
    if (const auto r = ChecaExclusaoCusto(Q_Custo_Titulo_Pagar->database()->connection(), TituloDoCusto()))
        frame::MostraRecusa(this, *r);
}

void TF_Titulo_Pagar_Detalhe::GeraCustoTituloPagar()
{
    if (gerandoCusto_) return;
    gerandoCusto_ = true;
    const auto fim = qScopeGuard([this] { gerandoCusto_ = false; });
    if (focusWidget() == DBEdit7 && !saindoValor_) {
        // Leaving the value stores it.
        DBEdit7->runExit();
        if (auto* multa = findChild<QWidget*>(u"dbMultaPerc"_s)) multa->setFocus(Qt::OtherFocusReason);
    }
    if (!Q_TituloPagar->active() || Q_TituloPagar->isEmpty()) return;
    platform::Connection& banco = Q_TituloPagar->database()->connection();
    const bool semLinhas = !Q_Custo_Titulo_Pagar->active() || Q_Custo_Titulo_Pagar->isEmpty();
    if (!GeraDaNota(banco, valor("SEQUENCIAL_NOTA_ENTRADA"), semLinhas, valorAlterado(), valor("DATA_EMISSAO").toDate()))
        return;
    const bool editava = editando();
    if (!editava && Q_TituloPagar->cachedUpdates() && Q_TituloPagar->updatesPending()) {
        // Posted by a save that has not written it yet (the list's after-post): the split is
        // generated by that save, after the title's row and inside its unit.
        geraNaGravacao_ = true;
        return;
    }
    // The edited value goes with the title's save and the generation, in one unit.
    {
        platform::Transaction unidade(banco);
        if (editava) {
            Q_TituloPagar->post();
            Q_TituloPagar->applyUpdates();
            AplicaDesvinculo();
        }
        GeraCustoDaNota(banco, valor("SEQUENCIAL_NOTA_ENTRADA"), valor("SEQUENCIAL_TITULO_PAGAR"), DBDateEdit3->date());
        try {
            unidade.commit();
        } catch (...) {
            if (editava && !editando()) Q_TituloPagar->edit();
            throw;
        }
    }
    if (editava) {
        Q_TituloPagar->commitUpdates();
        Q_TituloPagar->edit();
    }
    ReabreCustos();
}

void TF_Titulo_Pagar_Detalhe::SpeedButton5Click()
{
    ExecutaOnExit();
    const bool grava = Q_TituloPagar->state() == platform::DatasetState::Insert || valorAlterado()
                       || (Q_TituloPagar->state() == platform::DatasetState::Edit && vazio(valor("DATA_BAIXA")));
    const QString texto = Edit2->text().trimmed();
    bool ok = false;
    const double tabela = texto.toDouble(&ok);
    const bool inclui = !texto.isEmpty() && ok
                        && platform::Messages::padrao(u"Deseja incluir a Distribuição Financeira com base na Tabela "_s
                                                          + lblTabela->text() + u"?"_s,
                                                      QMessageBox::Question, QMessageBox::Yes | QMessageBox::No)
                               == QMessageBox::Yes;
    if (!inclui) {
        // Nothing to apply: the title is saved as the button always does.
        if (grava) GravaTitulo();
        if (!texto.isEmpty() && !ok) platform::Messages::erro(u"'%1' não é um valor inteiro válido"_s.arg(texto));
        return;
    }
    // The title's save (its edited value) and the table's rows in one unit: a refused or failing
    // insert leaves the stored title and its split as they were. In return mode the unit is a
    // savepoint inside the wizard's, and the pending split rows go with the title as in Gravar.
    platform::Connection& banco = Q_TituloPagar->database()->connection();
    const bool custos = grava && Q_Custo_Titulo_Pagar->active() && Q_Custo_Titulo_Pagar->updatesPending();
    {
        platform::Transaction unidade(banco);
        try {
            if (grava) {
                if (editando()) Q_TituloPagar->post();
                Q_TituloPagar->applyUpdates();
                AplicaDesvinculo();
                GeraCustoNaGravacao();
                if (custos) Q_Custo_Titulo_Pagar->applyUpdates();
            }
            IncluiTabelaRateio(banco, tabela, valor("SEQUENCIAL_TITULO_PAGAR"));
            unidade.commit();
        } catch (...) {
            try {
                unidade.rollback();
            } catch (...) {}
            try {
                if (grava && !editando()) Q_TituloPagar->edit();
            } catch (...) {}
            throw;
        }
    }
    if (grava) {
        Q_TituloPagar->commitUpdates();
        if (custos) Q_Custo_Titulo_Pagar->commitUpdates();
        if (!editando()) Q_TituloPagar->edit();
    }
    ReabreCustos();
}

} // namespace tulva::payables::detail

namespace tulva::payables::detail {

void TF_Titulo_Pagar_Detalhe::GeraCustoNaGravacao()
{
    if (!geraNaGravacao_) return;
    geraNaGravacao_ = false;
    GeraCustoDaNota(Q_TituloPagar->database()->connection(), valor("SEQUENCIAL_NOTA_ENTRADA"), valor("SEQUENCIAL_TITULO_PAGAR"),
                    DBDateEdit3->date());
    ReabreCustos();
}

// The occurrences: the tab's rows, its two buttons, the title read back and the viewer.

void TF_Titulo_Pagar_Detalhe::ReabreOcorrencias()
{
    if (!Q_TituloPagar->active()) return;
    Q_HistoricoOcorrencia->close();
    Q_HistoricoOcorrencia->bind(u"chave"_s, valor("SEQUENCIAL_TITULO_PAGAR")).open();
}

void TF_Titulo_Pagar_Detalhe::B_AdicionaOcorrenciaClick()
{
    if (!B_AdicionaOcorrencia->isEnabled() || !Q_TituloPagar->active()) return;
    ExecutaOnExit();
    const bool inserindo = Q_TituloPagar->state() == platform::DatasetState::Insert;
    if (inserindo || (Q_TituloPagar->state() == platform::DatasetState::Edit && vazio(valor("DATA_BAIXA")))) {
        GravaTitulo();
        // A refused save leaves the title unstored: an occurrence needs the stored title's key.
        if (Q_TituloPagar->cachedUpdates() && Q_TituloPagar->updatesPending()) return;
    }
    DepoisDaOcorrencia([this] { F_Titulo_Pagar_Detalhe_Ocorrencia->NovoRegistro(*Q_HistoricoOcorrencia); });
}

void TF_Titulo_Pagar_Detalhe::DepoisDaOcorrencia(const std::function<void()>& passo)
{
    // The title read back, put in edit and the rows reopened also when the step failed; the
    // step's error is the one that reaches the user.
    const auto depois = [this] {
        AtualizaTituloOcorrencia();
        if (!editando()) Q_TituloPagar->edit();
        ReabreOcorrencias();
    };
    try {
        passo();
    } catch (...) {
        try {
            depois();
        } catch (...) {
        }
        throw;
    }
    depois();
}

void TF_Titulo_Pagar_Detalhe::B_ExcluiOcorrenciaClick()
{
    if (!B_ExcluiOcorrencia->isEnabled() || !Q_HistoricoOcorrencia->active() || Q_HistoricoOcorrencia->isEmpty()) return;
    platform::Connection& banco = Q_TituloPagar->database()->connection();
    if (const auto r = ChecaDireitoExclusaoOcorrencia(banco, LinhaDaOcorrencia(*Q_HistoricoOcorrencia))) frame::MostraRecusa(this, *r);
    if (Q_TituloPagar->state() == platform::DatasetState::Edit && vazio(valor("DATA_BAIXA"))) {
        GravaTitulo();
        if (Q_TituloPagar->cachedUpdates() && Q_TituloPagar->updatesPending()) return;
    }
    if (const auto r = RecusaLogistica(LinhaDaOcorrencia(*Q_HistoricoOcorrencia))) frame::MostraRecusa(this, *r);
    DepoisDaOcorrencia([this, &banco] {
        if (lista_.utiliza_devolucao != 1) {
            F_Titulo_Pagar_Detalhe_Ocorrencia->ExcluiRegistro(*Q_HistoricoOcorrencia);
            return;
        }
        // Written at once in a savepoint of the wizard's unit: the instruction is undone now,
        // and the wizard's cancel gives both back.
        try {
            platform::Transaction unidade(banco);
            Q_HistoricoOcorrencia->remove();
            Q_HistoricoOcorrencia->applyUpdates();
            unidade.commit();
            Q_HistoricoOcorrencia->commitUpdates();
        } catch (...) {
            Q_HistoricoOcorrencia->cancelUpdates();
            throw;
        }
    });
}

void TF_Titulo_Pagar_Detalhe::AtualizaTituloOcorrencia()
{
    const auto sempre = [this] {
        ReabreCustos();
        Aplica(TravasAposOcorrencia(valor("ORIGEM").toString(), Entrada().notaEntradaAberta));
    };
    try {
        platform::Query titulo(*Q_TituloPagar->database());
        titulo.setObjectName(u"Q_AtualizaTituloOcorrencia"_s);
        titulo.setSql(SqlTituloOcorrencia());
        titulo.bind(u"chave"_s, valor("SEQUENCIAL_TITULO_PAGAR")).open();
        if (!titulo.isEmpty()) frame::DefineLinhaGravada(*Q_TituloPagar, titulo);
    } catch (...) {
        // The read's failure is the one the user is told of.
        try {
            sempre();
        } catch (...) {
        }
        throw;
    }
    sempre();
}

void TF_Titulo_Pagar_Detalhe::DBGrid4CellClick(int coluna)
{
    if (coluna != 4 || !Q_HistoricoOcorrencia->active() || Q_HistoricoOcorrencia->isEmpty()) return;
    const QString texto = Q_HistoricoOcorrencia->field(u"OBSERVACAO_MOSTRAR"_s).value().toString();
    if (texto.isEmpty()) return;
    TF_Titulo_Pagar_Ocorrencia visor(this);
    visor.mObservacao->setPlainText(texto.left(250));
    platform::Dialogs::exec(visor);
}

} // namespace tulva::payables::detail

namespace tulva::payables::detail {

// The attachments: the tab's rows and buttons, the file opened; the entry note's attachments and
// due dates.

void TF_Titulo_Pagar_Detalhe::ReabreAnexos()
{
    Q_TituloPagarAnexos->close();
    if (!Q_TituloPagar->active()) return;
    Q_TituloPagarAnexos->bind(u"chave"_s, valor("SEQUENCIAL_TITULO_PAGAR")).open();
    const bool tem = !Q_TituloPagarAnexos->isEmpty();
    B_ModificaAnexos->setEnabled(tem);
    B_ExcluiAnexos->setEnabled(tem);
}

void TF_Titulo_Pagar_Detalhe::tabAnexosShow()
{
    B_AdicionaAnexos->setEnabled(true);
    const bool tem = Q_TituloPagarAnexos->active() && !Q_TituloPagarAnexos->isEmpty();
    B_ModificaAnexos->setEnabled(tem);
    B_ExcluiAnexos->setEnabled(tem);
}

void TF_Titulo_Pagar_Detalhe::B_AdicionaAnexosClick()
{
    if (!B_AdicionaAnexos->isEnabled()) return;
    // Only a title being changed or typed takes attachments; one only shown just lists them again.
    if (editando()) {
        ExecutaOnExit();
        if (Q_TituloPagar->state() == platform::DatasetState::Insert) {
            GravaTitulo();
            // A refused save leaves the title unstored: an attachment needs the stored title's key.
            if (Q_TituloPagar->cachedUpdates() && Q_TituloPagar->updatesPending()) return;
        }
        // The base's unit: the row and its bytes, a savepoint inside the wizard's in return mode.
        F_Titulo_Pagar_Detalhe_Anexos->NovoRegistro(*Q_TituloPagarAnexos);
        if (!v_nota_entrada_fechado && !editando()) Q_TituloPagar->edit();
    }
    ReabreAnexos();
}

void TF_Titulo_Pagar_Detalhe::B_ModificaAnexosClick()
{
    if (!B_ModificaAnexos->isEnabled() || !Q_TituloPagarAnexos->active() || Q_TituloPagarAnexos->isEmpty()) return;
    if (Q_TituloPagar->state() == platform::DatasetState::Insert) {
        ExecutaOnExit();
        GravaTitulo();
        if (Q_TituloPagar->cachedUpdates() && Q_TituloPagar->updatesPending()) return;
    }
    F_Titulo_Pagar_Detalhe_Anexos->AlteraRegistro(*Q_TituloPagarAnexos);
    ReabreAnexos();
}

void TF_Titulo_Pagar_Detalhe::B_ExcluiAnexosClick()
{
    if (!B_ExcluiAnexos->isEnabled() || !Q_TituloPagarAnexos->active() || Q_TituloPagarAnexos->isEmpty()) return;
    if (lista_.utiliza_devolucao != 1) {
        F_Titulo_Pagar_Detalhe_Anexos->ExcluiRegistro(*Q_TituloPagarAnexos, true);
    } else {
        // Written at once in a savepoint of the wizard's unit: a row left in the cached rows would
        // come back at the next reopening; the wizard's cancel gives it back.
        platform::Connection& banco = Q_TituloPagarAnexos->database()->connection();
        try {
            platform::Transaction unidade(banco);
            Q_TituloPagarAnexos->remove();
            Q_TituloPagarAnexos->applyUpdates();
            unidade.commit();
            Q_TituloPagarAnexos->commitUpdates();
        } catch (...) {
            Q_TituloPagarAnexos->cancelUpdates();
            throw;
        }
    }
    ReabreAnexos();
}

void TF_Titulo_Pagar_Detalhe::AbreArquivoAnexo()
{
    if (!Q_TituloPagarAnexos->active() || Q_TituloPagarAnexos->isEmpty()) return;
    entry_notes::AbreAnexo(Q_TituloPagarAnexos->database()->connection(), u"T"_s,
                           Q_TituloPagarAnexos->field(u"ID_TITULO_PAGAR_ANEXOS"_s).value());
}

void TF_Titulo_Pagar_Detalhe::B_AnexosNotaEntradaClick()
{
    if (!B_AnexosNotaEntrada->isEnabled() || !Q_NotaEntrada->active() || Q_NotaEntrada->isEmpty()) return;
    TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada janela(this, *Q_TituloPagar->database());
    if (janela.Abre(Q_NotaEntrada->field(u"SEQUENCIAL_NOTA_ENTRADA"_s).value()))
        platform::Dialogs::exec(janela);
    else
        platform::Messages::aviso(u"ATENÇÃO! A Nota Fiscal selecionada não possue anexos."_s);
}

void TF_Titulo_Pagar_Detalhe::B_VencimentosClick()
{
    if (!B_Vencimentos->isEnabled() || !Q_NotaEntrada->active() || Q_NotaEntrada->isEmpty()) return;
    const QVariant nota = Q_NotaEntrada->field(u"SEQUENCIAL_NOTA_ENTRADA"_s).value();
    if (nota.isNull() || nota.toDouble() < 1) return;
    TF_Titulo_Pagar_Vencimentos_Notas_Entrada janela(this, *Q_TituloPagar->database());
    janela.pb_Sequencial_Nota_Entrada = nota.toInt();
    platform::Dialogs::exec(janela);
}

} // namespace tulva::payables::detail
