// "Nota Fiscal de Saída Manual": the list of manual outgoing notes.
#include "manual_notes/TF_Nota_Avulsa.h"

#include "frame/Biblioteca.h"
#include "frame/ClausulaIn.h"
#include "frame/Cores.h"
#include "frame/Rotinas.h"
#include "frame/TDataModule_Library.h"
#include "frame/CategoriaPedido.h"
#include "frame/Controles.h"
#include "manual_notes/CertificadosNotaAvulsa.h"
#include "manual_notes/ChecagemNotaAvulsa.h"
#include "manual_notes/NumeracaoNotaAvulsa.h"
#include "manual_notes/RegrasNotaAvulsa.h"
#include "manual_notes/CancelamentoNotaAvulsa.h"
#include "manual_notes/TF_Nota_Avulsa_Cancela.h"
#include "manual_notes/TF_Nota_Avulsa_Detalhe.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "fiscal_docs/console/TF_eDoc.h"
#include "fiscal_docs/nfse/EnvioNFSe.h"
#include "fiscal_docs/outputs/ExecucaoDocumentos.h"
#include "frame/RotinaConfigurada.h"
#include "invoicing/TF_Nota_Faturada.h"
#include "invoicing/TF_Nota_Faturada_Detalhe_Impressao.h"
#include "invoicing/ConsoleEDoc.h"
#include "platform/DataSource.h"
#include "platform/Dialogs.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Abort.h"
#include "platform/Database.h"
#include "platform/Uncaught.h"
#include "platform/Error.h"
#include "platform/JitOff.h"
#include "platform/Messages.h"
#include "platform/Query.h"
#include "receivables/JanelasNotas.h"

#include <QAction>
#include <QSet>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QLayout>
#include <QMenu>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace tulva::manual_notes {

// Lists a company's manual outgoing notes for a period and starts what can be done with them:
// insert, change, delete, cancel, release, print and the electronic document console. One dataset,
// Q_Nota_Saida, is shared by the grid, the buttons and the header window F_Nota_Avulsa_Detalhe,
// and its events bind the filters, refresh the buttons, fill a new note and check a note before it
// is stored. The ticked situations reach the query through the table tulva.clausula_in under key
// 0, so they are written just before each opening. After an action that may change notes the list
// is closed and reopened, and some actions then locate their note again.
QPointer<TF_Nota_Avulsa> F_Nota_Avulsa;

namespace {

// Program 4486. Every column of the note and what the windows of the family read beside them;
// the situation of a note without one is 'D' when the closing check recorded divergences, else
// 'P'. A note whose currency index has no row is not listed (inner join), as the list always did.
const char* const Q_Nota_Saida_SQL = R"(
SELECT /* 4486 */ l.*
  FROM (SELECT ns.*,
               COALESCE(ns.situacao,
                        CASE WHEN EXISTS (SELECT 1 FROM tulva_mat.nota_saida_divergencia dv
                                           WHERE dv.sequencial_nota_saida = ns.sequencial_nota_saida)
                             THEN 'D' ELSE 'P' END) AS situacao_nota,
               substr(ns.observacoes_corpo, 1, 250) AS obs_corpo,
               c.razao_social AS razao_social_cliente, c.cgc AS cgc_cliente, c.uf AS estado_cliente,
               c.endereco || ', ' || c.numero AS endereco_cliente, c.cidade AS cidade_cliente,
               c.bairro AS bairro_cliente, c.cep AS cep_cliente, c.inscricao_estadual AS inscricao_cliente,
               c.endereco_cobranca AS endereco_cobranca_cliente, c.cep_cobranca AS cep_cobranca_cliente,
               c.suframa, c.data_validade_suframa, c.orgao_publico,
               COALESCE(ns.id_cupom, 0) AS nota_pdv,
               cat.operacao, cat.descricao AS descricao_categoria, cat.nota_complemento, cat.nfe_produtor_rural,
               t.razao_social AS razao_social_transportadora, pr.descricao,
               cp.codigo_condicao_pagamento AS codigo_condicao_pagamento_cp,
               cp.descricao AS descricao_condicao_pagamento, ec.descricao AS descricao_especie_cobranca,
               p.numero_pedido, p.data_emissao AS emissao_pedido, i.descricao AS descricao_indice,
               ca.descricao AS descricao_cod_atividade, po.descricao AS desc_porto,
               CASE WHEN f.codigo_fornecedor IS NOT NULL AND f.cgc IS NOT NULL THEN f.uf ELSE c.uf END
                 AS uf_cliente_fornecedor,
               e.uf AS uf_empresa, COALESCE(e.incide_iss, 0) AS incide_iss, e.ramo_atividade,
               COALESCE(tr.quantidade, 0) AS transferencia,
               ref.nota_saida AS numero_nota_referenciada, ref.especie AS especie_referenciada,
               ref.serie AS serie_referenciada, ref.data_emissao AS data_emissao_referenciada,
               pdv.sequencial_pdv AS codigo_pdv, pdv.nome AS nome_pdv,
               substr(CASE WHEN nf.id_nota_fiscal IS NOT NULL AND nf.situacao IS NOT NULL AND nf.emitente = 0
                           THEN tulva_nfe.descricao_situacao(nf.situacao, 'NF')
                           ELSE tulva_nfe.descricao_situacao(ns.situacao, 'NS') END, 1, 255) AS desc_situacao,
               CASE WHEN nf.id_nota_fiscal IS NOT NULL AND nf.situacao IS NOT NULL AND nf.emitente = 0
                    THEN tulva_nfe.descricao_forma_emissao(COALESCE(nf.forma_emissao, 1)) ELSE '' END AS desc_forma_emissao,
               COALESCE(mn.codigo, mc.codigo) AS modelo_documento,
               CASE WHEN mn.id_modelo_documento_efd IS NOT NULL THEN mn.valida_cfop ELSE mc.valida_cfop END AS valida_cfop,
               nf.usuario_criacao || ' ' || to_char(nf.data_criacao, 'DD/MM/YYYY HH24:MI') AS criacao
          FROM tulva_mat.nota_saida ns
          JOIN tulva_fin.indice i ON i.codigo_indice = ns.codigo_indice
          JOIN tulva_fis.empresa e ON e.codigo_empresa = ns.codigo_empresa
          LEFT JOIN tulva_fin.cliente c ON c.codigo_cliente = ns.codigo_cliente
          LEFT JOIN tulva_ven.transportadora t ON t.sequencial_transportadora = ns.sequencial_transportadora
          LEFT JOIN tulva_ven.v_propriedade_rural pr ON pr.id_propriedade_rural = ns.id_propriedade_rural
          LEFT JOIN tulva_ven.condicao_pagamento cp ON cp.sequencial_condicao_pagamento = ns.sequencial_condicao_pagamento
          LEFT JOIN tulva_fin.especie_cobranca ec ON ec.id_especie_cobranca = ns.id_especie_cobranca
          LEFT JOIN tulva_ven.pedido p ON p.sequencial_pedido = ns.sequencial_pedido
          LEFT JOIN tulva_mat.fornecedor f ON f.codigo_fornecedor = ns.codigo_fornecedor
          LEFT JOIN tulva_pdv.pdv pdv ON pdv.sequencial_pdv = ns.sequencial_pdv
          LEFT JOIN tulva_ven.categoria_pedido cat ON cat.sequencial_categoria_pedido = ns.sequencial_categoria_pedido
          LEFT JOIN tulva_fis.modelo_documento_efd mc ON mc.id_modelo_documento_efd = cat.id_modelo_documento_efd
          LEFT JOIN tulva_nfe.nota_fiscal nf ON nf.id_nota_fiscal = ns.id_nota_fiscal
          LEFT JOIN tulva_fis.modelo_documento_efd mn ON mn.codigo = nf.modelo
          LEFT JOIN tulva_mat.nota_saida ref ON ref.id_nota_fiscal = ns.id_nota_fiscal_referencia
          LEFT JOIN tulva_mat.codigo_atividade ca ON ca.codigo_atividade = ns.codigo_atividade_servico
          LEFT JOIN tulva_ven.porto po ON po.sequencial_porto = ns.sequencial_porto
          LEFT JOIN (SELECT x.sequencial_nota_saida, count(*) AS quantidade
                       FROM tulva_mat.transferencia x
                      GROUP BY x.sequencial_nota_saida) tr ON tr.sequencial_nota_saida = ns.sequencial_nota_saida
         WHERE ns.origem = 'M'
           AND ns.codigo_empresa = :EMPRESA
           AND ns.data_emissao BETWEEN :DATA_INICIAL AND :DATA_FINAL) l
 WHERE l.situacao_nota IN (SELECT k.caracter FROM tulva.clausula_in k WHERE k.chave = 0)
 ORDER BY l.data_emissao DESC, l.nota_saida DESC)";

// The stored columns of a note, in the order the header writes them. The payment condition's
// code the header shows is stored beside its key: the list reads the note's own code, and the
// check before a post takes the key from that code, so a note stored with the key alone would
// lose its condition the next time it is saved.
const char* const Upd_Nota_Saida_Insert = R"(
INSERT INTO tulva_mat.nota_saida (
  sequencial_nota_saida, sequencial_lancamento, nota_saida, sequencial_pedido, codigo_fornecedor, codigo_empresa,
  especie, serie, data_saida, data_emissao, total_produtos, valor_total, observacoes, desconto, frete,
  despesas_acessorias, observacoes_livros_fiscais, observacoes_corpo, observacoes_adicionais, quantidade_volumes,
  especie_volumes, marca, situacao, prorrogacao_vencimento, sequencial_romaneio, tipo_frete,
  sequencial_tipo_transferencia, numero_livros, codigo_cliente, codigo_empresa_origem, sequencial_display,
  data_cancelamento, sequencial_transportadora, usuario_cancelamento, sequencial_categoria_pedido, peso_bruto,
  peso_liquido, origem, placa_veiculo, id_propriedade_rural, nota_manual, valor_ipi, aliquota_frete,
  id_especie_cobranca, sequencial_condicao_pagamento, codigo_condicao_pagamento, selo_fiscal, uf, numero_complemento, codigo_indice, uf_placa,
  id_nota_fiscal_referencia, sequencial_pdv, numero_cupom_fiscal, data_emissao_cupom_fiscal, chave_acesso_nfe,
  codigo_atividade_servico, id_pesagem, finalidade_emissao, desconto_valor, sequencial_porto)
VALUES (
  :SEQUENCIAL_NOTA_SAIDA, :SEQUENCIAL_LANCAMENTO, :NOTA_SAIDA, :SEQUENCIAL_PEDIDO, :CODIGO_FORNECEDOR, :CODIGO_EMPRESA,
  :ESPECIE, :SERIE, :DATA_SAIDA, :DATA_EMISSAO, :TOTAL_PRODUTOS, :VALOR_TOTAL, :OBSERVACOES, :DESCONTO, :FRETE,
  :DESPESAS_ACESSORIAS, :OBSERVACOES_LIVROS_FISCAIS, :OBSERVACOES_CORPO, :OBSERVACOES_ADICIONAIS, :QUANTIDADE_VOLUMES,
  :ESPECIE_VOLUMES, :MARCA, :SITUACAO, COALESCE(:PRORROGACAO_VENCIMENTO, 0), :SEQUENCIAL_ROMANEIO, :TIPO_FRETE,
  :SEQUENCIAL_TIPO_TRANSFERENCIA, :NUMERO_LIVROS, :CODIGO_CLIENTE, :CODIGO_EMPRESA_ORIGEM, :SEQUENCIAL_DISPLAY,
  :DATA_CANCELAMENTO, :SEQUENCIAL_TRANSPORTADORA, :USUARIO_CANCELAMENTO, :SEQUENCIAL_CATEGORIA_PEDIDO, :PESO_BRUTO,
  :PESO_LIQUIDO, :ORIGEM, :PLACA_VEICULO, :ID_PROPRIEDADE_RURAL, :NOTA_MANUAL, COALESCE(:VALOR_IPI, 0), :ALIQUOTA_FRETE,
  :ID_ESPECIE_COBRANCA, :SEQUENCIAL_CONDICAO_PAGAMENTO, :CODIGO_CONDICAO_PAGAMENTO, :SELO_FISCAL, :UF, :NUMERO_COMPLEMENTO, :CODIGO_INDICE, :UF_PLACA,
  :ID_NOTA_FISCAL_REFERENCIA, :SEQUENCIAL_PDV, :NUMERO_CUPOM_FISCAL, :DATA_EMISSAO_CUPOM_FISCAL, :CHAVE_ACESSO_NFE,
  :CODIGO_ATIVIDADE_SERVICO, :ID_PESAGEM, :FINALIDADE_EMISSAO, :DESCONTO_VALOR, :SEQUENCIAL_PORTO))";

// The row is found by the key's old value, and the key itself is not among the columns set, so an
// update cannot move a note to another key. Keep the columns in step with the insert above: one
// added only there would be stored for a new note and then ignored on every later change. A null
// due-date extension or IPI value is stored as 0, as in the insert.
const char* const Upd_Nota_Saida_Modify = R"(
UPDATE tulva_mat.nota_saida
   SET sequencial_lancamento = :SEQUENCIAL_LANCAMENTO, nota_saida = :NOTA_SAIDA, sequencial_pedido = :SEQUENCIAL_PEDIDO,
       codigo_fornecedor = :CODIGO_FORNECEDOR, codigo_empresa = :CODIGO_EMPRESA, especie = :ESPECIE, serie = :SERIE,
       data_saida = :DATA_SAIDA, data_emissao = :DATA_EMISSAO, total_produtos = :TOTAL_PRODUTOS,
       valor_total = :VALOR_TOTAL, observacoes = :OBSERVACOES, desconto = :DESCONTO, frete = :FRETE,
       despesas_acessorias = :DESPESAS_ACESSORIAS, observacoes_livros_fiscais = :OBSERVACOES_LIVROS_FISCAIS,
       observacoes_corpo = :OBSERVACOES_CORPO, observacoes_adicionais = :OBSERVACOES_ADICIONAIS,
       quantidade_volumes = :QUANTIDADE_VOLUMES, especie_volumes = :ESPECIE_VOLUMES, marca = :MARCA,
       situacao = :SITUACAO, prorrogacao_vencimento = COALESCE(:PRORROGACAO_VENCIMENTO, 0),
       sequencial_romaneio = :SEQUENCIAL_ROMANEIO, tipo_frete = :TIPO_FRETE,
       sequencial_tipo_transferencia = :SEQUENCIAL_TIPO_TRANSFERENCIA, numero_livros = :NUMERO_LIVROS,
       codigo_cliente = :CODIGO_CLIENTE, codigo_empresa_origem = :CODIGO_EMPRESA_ORIGEM,
       sequencial_display = :SEQUENCIAL_DISPLAY, data_cancelamento = :DATA_CANCELAMENTO,
       sequencial_transportadora = :SEQUENCIAL_TRANSPORTADORA, usuario_cancelamento = :USUARIO_CANCELAMENTO,
       sequencial_categoria_pedido = :SEQUENCIAL_CATEGORIA_PEDIDO, peso_bruto = :PESO_BRUTO,
       peso_liquido = :PESO_LIQUIDO, origem = :ORIGEM, placa_veiculo = :PLACA_VEICULO,
       id_propriedade_rural = :ID_PROPRIEDADE_RURAL, nota_manual = :NOTA_MANUAL, valor_ipi = COALESCE(:VALOR_IPI, 0),
       aliquota_frete = :ALIQUOTA_FRETE, id_especie_cobranca = :ID_ESPECIE_COBRANCA,
       sequencial_condicao_pagamento = :SEQUENCIAL_CONDICAO_PAGAMENTO,
       codigo_condicao_pagamento = :CODIGO_CONDICAO_PAGAMENTO, selo_fiscal = :SELO_FISCAL, uf = :UF,
       numero_complemento = :NUMERO_COMPLEMENTO, codigo_indice = :CODIGO_INDICE, uf_placa = :UF_PLACA,
       id_nota_fiscal_referencia = :ID_NOTA_FISCAL_REFERENCIA, sequencial_pdv = :SEQUENCIAL_PDV,
       numero_cupom_fiscal = :NUMERO_CUPOM_FISCAL, data_emissao_cupom_fiscal = :DATA_EMISSAO_CUPOM_FISCAL,
       chave_acesso_nfe = :CHAVE_ACESSO_NFE, codigo_atividade_servico = :CODIGO_ATIVIDADE_SERVICO,
       id_pesagem = :ID_PESAGEM, finalidade_emissao = :FINALIDADE_EMISSAO, desconto_valor = :DESCONTO_VALOR,
       sequencial_porto = :SEQUENCIAL_PORTO
 WHERE sequencial_nota_saida = :OLD_SEQUENCIAL_NOTA_SAIDA)";

// Removes the header row alone. Related receivable titles are deleted by the dataset's
// beforeDelete handler, and B_ExcluiClick turns away a note that still has service items.
const char* const Upd_Nota_Saida_Delete =
    "DELETE FROM tulva_mat.nota_saida WHERE sequencial_nota_saida = :OLD_SEQUENCIAL_NOTA_SAIDA";

// The companies the login may work with; the code in parentheses before the name.
const char* const Q_Empresa_SQL = R"(
SELECT e.codigo_empresa, '(' || lpad(e.codigo_empresa::text, 2, '0') || ') ' || e.razao_social AS razao_social, e.uf,
       e.cidade || ' - ' || e.uf AS cidade, e.razao_social AS nome_empresa
  FROM tulva_fis.empresa e
 WHERE tulva.permissao_empresa(e.codigo_empresa) = 1
 ORDER BY e.razao_social)";

const char* const kAindaNao = "Disponível quando a janela de destino existir";

} // namespace

// The order matters. The dataset handlers made by criaDatasets use the date edits, the company
// combo and the situation boxes, which exist only after criaControles, so the list must not be
// opened before both have run. The header window comes last because it receives this list, already
// complete.
TF_Nota_Avulsa::TF_Nota_Avulsa(QWidget* parent) : TF_EntryGrid2(parent)
{
    setObjectName(u"F_Nota_Avulsa"_s);
    setWindowTitle(u"Nota Fiscal de Saída Manual"_s);
    F_Nota_Avulsa = this;
    // The receivables' title window ties a title it stores to this list's current note.
    receivables::F_Nota_Avulsa = this;
    criaDatasets();
    criaControles();
    // The header window is the list's; it goes with it.
    F_Nota_Avulsa_Detalhe = new TF_Nota_Avulsa_Detalhe(this);
}

TF_Nota_Avulsa::~TF_Nota_Avulsa()
{
    // The header window is deleted while the list, its dataset and its handlers are still whole,
    // since it was built on them.
    delete F_Nota_Avulsa_Detalhe.data();
    // The handlers capture this. They are removed so that nothing the dataset still does while the
    // base class is torn down can call into a list that is already half destroyed.
    if (MainTable) {
        MainTable->beforeOpen = nullptr;
        MainTable->afterOpen = nullptr;
        MainTable->afterScroll = nullptr;
        MainTable->onNewRecord = nullptr;
        MainTable->beforeDelete = nullptr;
        MainTable->beforePost = nullptr;
    }
    // Cleared by hand because a QPointer empties itself only later, in QObject's own destructor.
    // The test leaves the pointer alone when another list has taken it over.
    if (F_Nota_Avulsa == this) F_Nota_Avulsa = nullptr;
}

platform::Connection& TF_Nota_Avulsa::banco() const { return frame::DataModule_Library->Data_Base.connection(); }

// The company's code travels as the combo item's data. With nothing selected the index is -1 and
// the result is 0, which the callers pass on as the company.
double TF_Nota_Avulsa::EmpresaEscolhida() const
{
    return combo_empresas->currentIndex() >= 0 ? combo_empresas->currentData().toDouble() : 0;
}

// Q_Nota_Saida is only another name for the base class's MainTable, not a second query: what is
// set here through one name is what the destructor clears through the other. Nothing is opened
// here; the handlers are merely installed.
void TF_Nota_Avulsa::criaDatasets()
{
    platform::FormBuilder ui(this, &frame::DataModule_Library->Data_Base);
    Q_Nota_Saida = MainTable;
    Q_Nota_Saida->setObjectName(u"Q_Nota_Saida"_s);
    DS_MainTable->setObjectName(u"DS_Nota_Saida"_s);
    UPD_MainTable->setObjectName(u"Upd_Nota_Saida"_s);
    Q_Nota_Saida->setSql(QString::fromUtf8(Q_Nota_Saida_SQL));
    UPD_MainTable->insertSql = QString::fromUtf8(Upd_Nota_Saida_Insert);
    UPD_MainTable->modifySql = QString::fromUtf8(Upd_Nota_Saida_Modify);
    UPD_MainTable->deleteSql = QString::fromUtf8(Upd_Nota_Saida_Delete);
    Q_Empresa = ui.query(u"Q_Empresa"_s, QString::fromUtf8(Q_Empresa_SQL));

    // A year of a company's notes is read with the server's JIT compilation off; the ticked
    // situations and the filters go in just before every opening.
    Q_Nota_Saida->beforeOpen = [this](platform::Dataset&) {
        // Held in a member because the setting has to last from this callback until afterOpen,
        // which releases it.
        jitOff_ = std::make_unique<platform::JitOff>(banco());
        // Written again at every opening, even if no box changed, because key 0 is not the list's
        // alone: b_imprime_duplicataClick replaces its content with a note's key.
        GravaSituacoesMarcadas();
        Q_Nota_Saida->bind(u"EMPRESA"_s, EmpresaEscolhida());
        Q_Nota_Saida->bind(u"DATA_INICIAL"_s, QDateTime(ADTDataInicial->date(), QTime(0, 0)));
        // The period includes its last day whole. A range from day 1 to day 30 is bound as day 1
        // at 00:00:00 to day 30 at 23:59:59, so a note issued on day 30 at 15:00 is listed.
        Q_Nota_Saida->bind(u"DATA_FINAL"_s, QDateTime(ADTDataFinal->date(), QTime(23, 59, 59)));
    };
    Q_Nota_Saida->afterOpen = [this](platform::Dataset& d) {
        jitOff_.reset();
        // Amounts show two decimals here, weights and freight three below. A column the result
        // does not have is skipped instead of being required.
        for (const char* c : {"TOTAL_PRODUTOS", "DESCONTO", "VALOR_TOTAL", "VALOR_IPI", "ALIQUOTA_FRETE",
                              "DESPESAS_ACESSORIAS", "VALOR_ICMS_ST"})
            if (platform::Field* f = d.findField(QString::fromLatin1(c))) f->displayFormat = u"##,###,##0.00"_s;
        for (const char* c : {"PESO_LIQUIDO", "PESO_BRUTO", "FRETE"})
            if (platform::Field* f = d.findField(QString::fromLatin1(c))) f->displayFormat = u"##,###,##0.000"_s;
        // An empty result has no row to scroll to, so the buttons are set here too and not only in
        // afterScroll.
        AtualizaLinha();
    };
    Q_Nota_Saida->afterScroll = [this](platform::Dataset&) { AtualizaLinha(); };
    Q_Nota_Saida->onNewRecord = [this](platform::Dataset& d) { PadroesNovaNota(d); };
    // AntesDeGravar leaves by an exception or a silent abort when it refuses the note, which is
    // what keeps the post from going on.
    Q_Nota_Saida->beforePost = [this](platform::Dataset& d) { AntesDeGravar(d); };
    // Inside the delete's transaction: the titles related to the note go with it.
    Q_Nota_Saida->beforeDelete = [this](platform::Dataset& d) {
        // B_ExcluiClick already stops for a note with related titles, so this finds rows only when
        // a title was related after that check or when the delete was started some other way.
        banco().execute(uR"(
DELETE FROM tulva_fin.titulo_receber t
 WHERE t.sequencial_titulo_receber IN (SELECT r.sequencial_titulo_receber
                                         FROM tulva_fin.relacionamento_titulo_receber r
                                        WHERE r.sequencial_nota_saida = :nota))"_s,
                        {{u"nota"_s, d.field(u"SEQUENCIAL_NOTA_SAIDA"_s).value()}});
    };
}

// Fills the new row in memory; nothing is stored until the post. The note's number is left out on
// purpose of this step: the ValidarCategoria methods write it, and AntesDeGravar reserves it.
void TF_Nota_Avulsa::PadroesNovaNota(platform::Dataset& d)
{
    const auto poe = [&d](const char* coluna, const QVariant& valor) { d.field(QString::fromLatin1(coluna)).setValue(valor); };
    poe("ORIGEM", u"M"_s);
    // The key is drawn from the sequence at once, so the row has its identity before it is stored.
    // A new note that is abandoned leaves a gap in the keys, because a PostgreSQL sequence does
    // not take numbers back.
    poe("SEQUENCIAL_NOTA_SAIDA", banco().scalar(u"SELECT nextval('tulva_mat.sq_nota_saida')"_s));
    // The date is the server's, not the workstation's, and its time is cut to midnight, so both
    // dates of the new note are plain days.
    const QDateTime hoje(frame::DataServidor(banco()).date(), QTime(0, 0));
    poe("DATA_SAIDA", hoje);
    poe("DATA_EMISSAO", hoje);
    // The row of Q_Empresa follows the combo, through FormShow and the combo's handler. The combo
    // itself is the fallback when that query is closed or empty.
    poe("CODIGO_EMPRESA", Q_Empresa->active() && !Q_Empresa->isEmpty() ? Q_Empresa->field(u"CODIGO_EMPRESA"_s).value()
                                                                         : QVariant(EmpresaEscolhida()));
    poe("TIPO_FRETE", u"C"_s);
    poe("FINALIDADE_EMISSAO", 1);
    // The stored situation stays null while the derived one is set to 'P'. This is what the list's
    // query would give for a note without situation and without recorded divergences, so the new
    // row already shows the value it will have after reopening.
    poe("SITUACAO", QVariant());
    poe("SITUACAO_NOTA", u"P"_s);
    for (const char* c : {"TOTAL_PRODUTOS", "VALOR_TOTAL", "PESO_LIQUIDO", "PESO_BRUTO", "NOTA_MANUAL", "ALIQUOTA_FRETE",
                          "NOTA_PDV", "NFE_PRODUTOR_RURAL"})
        poe(c, 0);
    // A missing setting leaves the currency index null rather than 0. The distinction counts
    // because the list joins the index table with an inner join, and a note without a matching
    // index would not be listed.
    const QVariant moeda = frame::LeConfig(banco(), u"moeda_nacional"_s);
    poe("CODIGO_INDICE", moeda.isNull() ? QVariant() : QVariant(moeda.toDouble()));
}

// Builds the window on top of what the base class already made: its buttons, popup menu and grid
// are reused, the extra buttons are added and the filters are placed over the grid.
void TF_Nota_Avulsa::criaControles()
{
    using platform::Arrange, platform::at, platform::grow;
    platform::FormBuilder ui(this, &frame::DataModule_Library->Data_Base);

    // Printing needs the layouts: disabled until they exist.
    B_Print->setEnabled(false);
    B_Print->setToolTip(QString::fromUtf8(kAindaNao));
    Imprime1->setEnabled(false);
    B_Localiza = AdicionaBotao(u"B_Localiza"_s, u"&Localiza"_s, {}, B_Sair);
    b_eDoc = AdicionaBotao(u"b_eDoc"_s, u"e&Doc"_s, {}, B_Sair);
    b_cancela = AdicionaBotao(u"b_cancela"_s, u"Can&cela"_s, {}, B_Sair);
    b_cancela->setToolTip(u"Cancela a nota"_s);
    SpeedButton1 = AdicionaBotao(u"SpeedButton1"_s, u"Li&bera"_s, {}, B_Sair);
    SpeedButton1->setToolTip(u"Libera a nota para uma nova impressão"_s);
    b_imprime_boleto = AdicionaBotao(u"b_imprime_boleto"_s, u"B&oleto"_s, {}, B_Sair);
    b_imprime_boleto->setToolTip(u"Imprime os boletos da nota"_s);
    b_imprime_duplicata = AdicionaBotao(u"b_imprime_duplicata"_s, u"D&uplicata"_s, {}, B_Sair);
    b_imprime_duplicata->setToolTip(u"Imprime as duplicatas da nota"_s);

    platform::Area corpo = platform::Area::over(Corpo, Corpo->layout(), Arrange::Column);
    // The base class has already laid out the grid. It is taken out here and added again after the
    // filter panel, so that the filters stand above it and the grid takes the growing space.
    corpo.layout()->removeWidget(Grid);
    platform::Area filtros = corpo.panel(u"pnlFiltros"_s, Arrange::Grid);
    combo_empresas = filtros.combo(u"combo_empresas"_s, u"Empresa"_s, at(0, 1, 1, 3));
    combo_empresas->setMinimumWidth(320);
    ADTDataInicial = filtros.date(u"ADTDataInicial"_s, u"Período"_s, at(1, 1));
    ADTDataFinal = filtros.date(u"ADTDataFinal"_s, u"a"_s, at(1, 3));
    platform::Area situacoes = filtros.panel(u"pnlSituacoes"_s, Arrange::Row, at(2, 0, 1, 6));
    const auto& s = SituacoesLista();
    // The position in SituacoesLista is the link between the parts: box i, colour i in cores_ and
    // entry i of the list belong together, and CaixaDaSituacao's result is used as the same index.
    // Changing the order or length of the list affects them all.
    for (int i = 0; i < int(s.size()); ++i) {
        Caixas[i] = situacoes.check(QString::fromLatin1(s[i].caixa), QString::fromUtf8(s[i].legenda));
        Caixas[i]->setChecked(s[i].marcada);
    }
    situacoes.stretch();
    filtros.stretchColumn(5);

    corpo.add(Grid, {}, grow());
    Grid->setObjectName(u"DBGrid1"_s);
    Grid->setReadOnly(true);
    Grid->setRowSelect(true);
    // b_eDocClick reads the selected rows to send several service notes at once.
    Grid->setMultiSelect(true);
    Grid->setColumns({
        {u"MODELO_DOCUMENTO"_s, u"Mod."_s, 40},
        {u"ESPECIE"_s, u"Esp."_s, 45},
        {u"SERIE"_s, u"Série"_s, 45},
        {u"NOTA_SAIDA"_s, u"Documento"_s, 80},
        {u"DESC_SITUACAO"_s, u"Situação"_s, 110},
        {u"DESC_FORMA_EMISSAO"_s, u"Modo"_s, 90},
        {u"SEQUENCIAL_CATEGORIA_PEDIDO"_s, u"Categoria"_s, 70},
        {u"CODIGO_CLIENTE"_s, u"Destinatário"_s, 80},
        {u"RAZAO_SOCIAL_CLIENTE"_s, u"Razão Social"_s, 240},
        {u"DATA_EMISSAO"_s, u"Emissão"_s, 80},
        {u"DATA_SAIDA"_s, u"Saída"_s, 80},
        {u"VALOR_TOTAL"_s, u"Valor Total"_s, 90},
        {u"CRIACAO"_s, u"Criação"_s, 150},
    });
    // Every cell in the colour of its row's situation box; the selected cells of the focused grid
    // in white.
    Grid->setCellStyle([this](const platform::GridRow& linha, const platform::GridColumn&, platform::CellStyle& estilo) {
        // The colour follows SITUACAO_NOTA, not SITUACAO: the stored column can be null, while the
        // derived one then holds 'D' or 'P' and so still leads to a box.
        estilo.foreground = CorDaCaixa(CaixaDaSituacao(platform::textOf(linha.value(u"SITUACAO_NOTA"_s))));
    });
    {
        QPalette p = Grid->palette();
        p.setColor(QPalette::HighlightedText, Qt::white);
        Grid->setPalette(p);
    }

    ui.item(PopupMenu1, u"Localiza1"_s, u"Localiza"_s, QKeySequence(u"Ctrl+L"_s), B_Localiza);
    ui.item(PopupMenu1, u"eDoc1"_s, u"eDoc"_s, QKeySequence(u"Ctrl+D"_s), b_eDoc);
    ui.on(b_eDoc, [this] { b_eDocClick(); });
    ui.on(b_cancela, [this] { b_cancelaClick(); });
    ui.on(SpeedButton1, [this] { SpeedButton1Click(); });
    ui.on(b_imprime_boleto, [this] { b_imprime_boletoClick(); });
    ui.on(b_imprime_duplicata, [this] { b_imprime_duplicataClick(); });
    ui.on(B_Localiza, [this] { B_LocalizaClick(); });
    // The activated signal comes only from a choice by the user, so filling the combo in FormShow
    // does not run this. It moves Q_Empresa to the chosen company but does not reopen the list;
    // the new company is read at the next opening.
    ui.on(combo_empresas, &QComboBox::activated, [this] {
        if (Q_Empresa->active()) Q_Empresa->locate(u"CODIGO_EMPRESA"_s, EmpresaEscolhida());
    });

    // Design geometry of the window's matrix printer.
    RDprint.TamanhoQteLinhas = 72;
    RDprint.TamanhoQteColunas = 170;
    RDprint.TamanhoQteLPP = platform::LinesPerInch::Seis;
    RDprint.FonteTamanhoPadrao = platform::Pitch::S20cpp;
    RDprint.UsaGerenciadorImpr = true;
    RDprint.NumerodeCopias = 1;
    RDprint.OpcoesPreview.Preview = false;
    resize(1100, 600);
}

// The print job is stopped first, then the silent abort leaves the running print routine, so the
// second call must stay last: nothing after it would run.
void TF_Nota_Avulsa::RDprintCancel()
{
    RDprint.Abortar();
    platform::abortSilently();
}

// Prepares everything the list's opening depends on before handing over to the base class, which
// opens it: the captions and colours, the parameters, the company and the period. A filter set
// after the base call would be missed by the first reading.
void TF_Nota_Avulsa::FormShow()
{
    LegendasSituacoes();
    auto r = banco().exec(uR"(
SELECT /* 4492 */ p.utiliza_nfe, p.identificacao_ambiente_nfe, p.tipo_emissor
  FROM tulva_ven.parametros p
 WHERE p.codigo_empresa = :empresa)"_s,
                          {{u"empresa"_s, frame::EmpresaAtual(banco())}});
    // Without a parameter row for the company the three members keep the values they had. They are
    // read for the session's company once per showing, and b_cancelaClick,
    // ValidarCategoria_ComValidacao and AntesDeGravar rely on them afterwards.
    if (r.rowCount() > 0) {
        utiliza_nfe = r.value(0, 0).toInt();
        tipo_ambiente = r.value(0, 1).toInt();
        tipo_emissor = r.value(0, 2).toInt();
    }
    sql_q_nota_saida = Q_Nota_Saida->sql();
    Q_Empresa->close();
    Q_Empresa->open();
    combo_empresas->clear();
    for (Q_Empresa->first(); !Q_Empresa->eof(); Q_Empresa->next())
        combo_empresas->addItem(Q_Empresa->field(u"RAZAO_SOCIAL"_s).asString(), Q_Empresa->field(u"CODIGO_EMPRESA"_s).asFloat());
    // findData gives -1 when the session's company is not among those the login may use, and qMax
    // turns that into 0, the first company listed. The code is converted to double because the
    // items' data were stored as double and are compared as such.
    combo_empresas->setCurrentIndex(qMax(0, combo_empresas->findData(frame::EmpresaAtual(banco()).toDouble())));
    // The loop above left Q_Empresa past its last row; this brings it back to the company shown,
    // which PadroesNovaNota reads from it.
    Q_Empresa->locate(u"CODIGO_EMPRESA"_s, EmpresaEscolhida());
    const QDate hoje = frame::DataServidor(banco()).date();
    // Thirty days back plus today makes a default period of 31 calendar days, both ends included.
    ADTDataInicial->setDate(hoje.addDays(-30));
    ADTDataFinal->setDate(hoje);
    TF_EntryGrid2::FormShow(); // the rights, then the list
    // Repeated after the base call so that the current row's rules have the last word on the
    // buttons, with the rights already loaded.
    AtualizaLinha();
}

// Replaces the built-in captions given by criaControles with the texts and colours the database
// holds, one call per box at each showing. The procedure is asked with the entry's codigoTela,
// while the list is filtered by its codigo; the two are separate fields and must not be swapped.
void TF_Nota_Avulsa::LegendasSituacoes()
{
    const auto& s = SituacoesLista();
    for (int i = 0; i < int(s.size()); ++i) {
        // The procedure's values come back as the row of the CALL: the caption first, the colour's
        // name second. The NULL only holds the place of the second argument.
        auto r = banco().exec(u"CALL tulva_nfe.descricao_situacao_telas(:situacao, NULL)"_s,
                              {{u"situacao"_s, QString::fromLatin1(s[i].codigoTela)}});
        Caixas[i]->setText(r.value(0, 0).toString());
        const QColor cor = frame::CorDoNome(r.value(0, 1).toString());
        cores_[i] = cor;
        // An unknown colour name gives an invalid colour. The box then gets an empty style sheet,
        // which returns it to the theme's colour, and CorDaCaixa makes the matching choice for the
        // grid.
        Caixas[i]->setStyleSheet(cor.isValid() ? u"QCheckBox { color: %1; }"_s.arg(cor.name()) : QString());
    }
}

// The index must be a valid position in cores_. Before LegendasSituacoes has run, or for a colour
// the database did not name, the entry is invalid and the window's normal text colour is used.
QColor TF_Nota_Avulsa::CorDaCaixa(int caixa) const
{
    const QColor c = cores_[caixa];
    return c.isValid() ? c : palette().color(QPalette::WindowText);
}

// Key 0 is emptied before it is filled, so an unticked situation does not linger from the last
// opening. If the ticked boxes carry 'P' and 'D', two rows are written and only notes in those
// situations are listed. With no box ticked the key stays empty and the query's IN finds nothing:
// the list is empty, not unfiltered.
void TF_Nota_Avulsa::GravaSituacoesMarcadas()
{
    QStringList marcadas;
    const auto& s = SituacoesLista();
    for (int i = 0; i < int(s.size()); ++i)
        if (Caixas[i]->isChecked()) marcadas << QString::fromLatin1(s[i].codigo);
    frame::LimpaClausulaIn(banco(), 0);
    if (!marcadas.isEmpty()) frame::GravaClausulaInTextos(banco(), 0, marcadas);
}

// Opens the electronic document console for the chosen notes. A note of species "NFe" is handled
// alone, by its own id, while for other species the ids of the selected rows are passed through
// the clause table.
void TF_Nota_Avulsa::b_eDocClick()
{
    platform::Query& q = *Q_Nota_Saida;
    // The tests run from left to right, so the field is read only from an open list with a current
    // row. Past this point the current note is known to have a document id.
    if (!q.active() || q.isEmpty() || q.field(u"ID_NOTA_FISCAL"_s).isNull()) {
        platform::Messages::padrao(u"Nenhum Documento Selecionado ou Documento Não Possui Uma NFe Correspondente!"_s,
                                   QMessageBox::Information);
        return;
    }
    if (F_Nota_Avulsa_Detalhe && F_Nota_Avulsa_Detalhe->NFeTrasmitidaForaSistema()) {
        platform::Messages::padrao(
            u"ATENÇÃO: Essa Nota Fiscal pertence a uma categoria que não transmite pelo Emissor Telvarro (eDoc)."_s,
            QMessageBox::Information);
        return;
    }
    auto& banco = frame::DataModule_Library->Data_Base.connection();
    {
        // The inner block destroys the console before the list is read again below.
        fiscal_docs::console::TF_eDoc edoc(this);
        invoicing::InstalaPassosConsole(edoc);
        // "Certificados" prints this list's current note on the certificate and guide form.
        fiscal_docs::integrations::InstalaCertificados(edoc, std::make_shared<CertificadosNotaAvulsa>());
        if (q.field(u"ESPECIE"_s).asString() != u"NFe") {
            // The service notes of every row chosen in the grid (the current one when none is).
            fiscal_docs::nfse::InstalaNFSe(edoc);
            QVariantList ids;
            const QList<platform::Bookmark> marcadas = Grid->selectedBookmarks();
            // The rows are visited by index, without moving the list's current row, so id still
            // refers to the current note for the fallback below. Selected rows without a document
            // id are left out: three chosen rows of which one has none give two ids.
            const QSet<platform::Bookmark> escolhidas(marcadas.begin(), marcadas.end());
            const platform::Field& id = q.field(u"ID_NOTA_FISCAL"_s);
            for (int i = 0; i < q.recordCount() && !escolhidas.isEmpty(); ++i)
                if (escolhidas.contains(q.bookmarkAt(i)) && !q.valueAt(i, id).isNull()) ids << q.valueAt(i, id);
            // Covers both no selection and a selection in which no row has an id. The current
            // note's id was found not null at the start, so the list passed on has at least one
            // entry.
            if (ids.isEmpty()) ids << id.value();
            // Key 10 keeps these ids apart from the situations under key 0. The same number is
            // then given to gerenciarNFSe, so the three uses must agree.
            frame::LimpaClausulaIn(banco, 10);
            frame::GravaClausulaInNumeros(banco, 10, ids);
            edoc.gerenciarNFSe(10);
        } else {
            edoc.gerenciarNFe(q.field(u"ID_NOTA_FISCAL"_s).asInteger());
        }
    }
    // The console may have changed the notes' situations, so the list is read again.
    B_LocalizaClick();
}

// The key is taken before the list is closed, since there is no current row to ask afterwards. A
// note that no longer passes the filters, for instance because its new situation is not ticked, is
// simply not found again.
void TF_Nota_Avulsa::ReabreMantendoNota()
{
    const QVariant nota = Q_Nota_Saida->active() && !Q_Nota_Saida->isEmpty()
                              ? Q_Nota_Saida->field(u"SEQUENCIAL_NOTA_SAIDA"_s).value() : QVariant();
    B_LocalizaClick();
    if (!nota.isNull()) Q_Nota_Saida->locate(u"SEQUENCIAL_NOTA_SAIDA"_s, nota);
}

// Cancelling is done in a dialog of its own; this method decides whether it may be opened and
// refreshes the list afterwards.
void TF_Nota_Avulsa::b_cancelaClick()
{
    platform::Query& q = *Q_Nota_Saida;
    if (!b_cancela->isEnabled() || !q.active() || q.isEmpty()) return;
    const int papel = banco()
                          .scalar(u"SELECT /*PRG# 4486*/ tulva_mat_pkg_nota_saida.imprime_nota_avulsa_papel(:imprime_nota_avulsa_papel) "
                                  u"AS imprime_nota_avulsa_papel FROM dual"_s,
                                  {{u"imprime_nota_avulsa_papel"_s, q.field(u"SEQUENCIAL_NOTA_SAIDA"_s).value()}})
                          .toInt();
    // All four conditions are needed to send the user to the emitter. With the three parameters at
    // 1 and papel at 0 the message appears and nothing is cancelled; with papel at 1, or any
    // parameter at another value, the dialog opens.
    if (utiliza_nfe == 1 && tipo_ambiente == 1 && tipo_emissor == 1 && papel == 0) {
        platform::Messages::padrao(u"Para cancelar a(s) nota(s) selecionada(s) utilize o Emissor Tulva."_s, QMessageBox::Information);
        return;
    }
    F_Nota_Avulsa_Cancela = new TF_Nota_Avulsa_Cancela(this);
    // The global pointer lets other code reach the dialog while it is open; the unique_ptr owns it
    // and deletes it when this method ends. Without it the dialog would stay alive as a child of
    // the list after each use.
    const std::unique_ptr<TF_Nota_Avulsa_Cancela> dialogo(F_Nota_Avulsa_Cancela.data());
    try {
        platform::Dialogs::exec(*dialogo);
    } catch (...) {
        // The dialog may have changed notes before it failed, so the list is refreshed on this way
        // out as well, and the error then goes on to the caller.
        ReabreMantendoNota();
        throw;
    }
    ReabreMantendoNota();
}

void TF_Nota_Avulsa::SpeedButton1Click()
{
    platform::Query& q = *Q_Nota_Saida;
    if (!SpeedButton1->isEnabled() || !q.active() || q.isEmpty()) return;
    if (platform::Messages::padrao(u"Deseja liberar as Notas Selecionadas para uma nova impressão? "_s, QMessageBox::Question,
                                   QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    const QVariant nota = q.field(u"SEQUENCIAL_NOTA_SAIDA"_s).value();
    // The result is the reason for refusing; an empty text means the note may be released. The
    // check comes after the user's answer, directly before the release, so it judges the note as
    // it then is.
    const QString recusa = RecusaLiberacao(banco(), nota);
    if (!recusa.isEmpty()) {
        platform::Messages::padrao(recusa, QMessageBox::Warning);
        return;
    }
    LiberaNotaAvulsa(banco(), nota);
    platform::Messages::padrao(u"Processo concluído com sucesso!"_s, QMessageBox::Information);
    ReabreMantendoNota();
}

void TF_Nota_Avulsa::b_imprime_boletoClick()
{
    platform::Query& q = *Q_Nota_Saida;
    if (!q.active() || q.isEmpty()) return;
    // Made while this list exists, the window reads the manual notes' boleto statements.
    invoicing::TF_Nota_Faturada_Detalhe_Impressao janela(this);
    janela.AbreNotaAvulsa(EmpresaEscolhida(), q.field(u"SEQUENCIAL_NOTA_SAIDA"_s).asFloat());
    platform::Dialogs::exec(janela);
}

// The TF_Nota_Faturada made here is not shown by this method. It serves as the carrier of what the
// configured print routine works on: the statement, the note's key as text and the form's address.
void TF_Nota_Avulsa::b_imprime_duplicataClick()
{
    platform::Query& q = *Q_Nota_Saida;
    if (!q.active() || q.isEmpty()) return;
    invoicing::TF_Nota_Faturada navegador(this);
    navegador.clausula_in.clear();
    // This takes over the key that holds the list's ticked situations. They are not restored here;
    // GravaSituacoesMarcadas writes them again before the list's next opening.
    frame::LimpaClausulaIn(banco(), 0);
    navegador.sql_impressao_duplicata = fiscal_docs::outputs::SqlDuplicata(fiscal_docs::outputs::TextoDuplicata::MetodoC);
    navegador.clausula_in += q.field(u"SEQUENCIAL_NOTA_SAIDA"_s).asString();
    frame::GravaClausulaIn(banco(), 0, q.field(u"SEQUENCIAL_NOTA_SAIDA"_s).value());
    if (navegador.clausula_in.isEmpty()) {
        platform::Messages::padrao(u"Não há duplicatas a serem impressas !"_s, QMessageBox::Information);
        platform::abortSilently();
    }
    navegador.VerificouCondEspeciais = false;
    // The routine takes the address of a QDialog pointer. A separate variable of that exact type
    // is needed, because a pointer to a TF_Nota_Faturada pointer does not convert to it.
    QDialog* formulario = &navegador;
    // The routine's name comes from the imprime_duplicata setting, so what runs depends on the
    // installation. Only a failure to load it is answered with this message; other errors pass on
    // to the caller.
    try {
        frame::ChamaRotinaConfigurada(frame::LeConfig(banco(), u"imprime_duplicata"_s).toString().trimmed(),
                                      platform::ExportKind::ImpressaoDuplicata, &formulario);
    } catch (const frame::ErroCarregandoDll&) {
        platform::Messages::erro(u"Não foi possível executar a impressão da(s) duplicata(s)!"_s);
    }
}

// The close is essential: it makes the open a new reading, whose beforeOpen picks up the company,
// period and situations currently on the screen.
void TF_Nota_Avulsa::B_LocalizaClick()
{
    Q_Nota_Saida->close();
    Q_Nota_Saida->open();
}

// Runs after each opening and scroll, so the buttons and menu entries follow the current row. An
// empty or closed list disables them all. The update right is weighed only for cancelling and
// releasing; the change button stays available without it, since B_AlteraClick then opens the note
// for viewing.
void TF_Nota_Avulsa::AtualizaLinha()
{
    const bool vazia = !Q_Nota_Saida->active() || Q_Nota_Saida->isEmpty();
    // The rule receives the stored situation, empty when null, and not the derived SITUACAO_NOTA.
    const BotoesNota b = vazia ? BotoesNota{false, false}
                               : RegraLinhaNota(Q_Nota_Saida->field(u"SITUACAO"_s).asString(),
                                                Q_Nota_Saida->field(u"NOTA_MANUAL"_s).asInteger(), NO_Delete);
    B_Altera->setEnabled(!vazia && b.altera);
    Altera1->setEnabled(B_Altera->isEnabled());
    B_Exclui->setEnabled(b.exclui);
    Exclui1->setEnabled(b.exclui);
    Incide_ISS = vazia ? 0 : Q_Nota_Saida->field(u"INCIDE_ISS"_s).asFloat();
    // Cancelling and releasing change the note: the program's update right.
    for (QPushButton* b : {b_cancela, SpeedButton1})
        if (b) b->setEnabled(!vazia && !NO_Update);
}

// Deletes the current note after asking the database, not the list, whether anything hangs on it:
// items or titles may have been added since the list was read. Items are checked first, so a note
// with both gets the message about items.
void TF_Nota_Avulsa::B_ExcluiClick()
{
    if (!Q_Nota_Saida->active() || Q_Nota_Saida->isEmpty() || !F_Nota_Avulsa_Detalhe) return;
    const QVariant nota = Q_Nota_Saida->field(u"SEQUENCIAL_NOTA_SAIDA"_s).value();
    if (banco().scalar(u"SELECT count(*) FROM tulva_mat.item_nota_servico WHERE sequencial_nota_saida = :nota"_s,
                       {{u"nota"_s, nota}}).toInt() > 0) {
        platform::Messages::padrao(
            u"Atenção. A nota possui item(ns), é necessário excluir ele(s) primeiro e depois excluir a nota."_s,
            QMessageBox::Information);
        return;
    }
    if (banco().scalar(uR"(
SELECT count(*)
  FROM tulva_fin.relacionamento_titulo_receber r
  JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber
 WHERE r.sequencial_nota_saida = :nota)"_s,
                       {{u"nota"_s, nota}}).toInt() > 0) {
        platform::Messages::padrao(
            u"Atenção. A nota possui Título(s) a Receber, é necessário excluir ele(s) primeiro e depois excluir a nota."_s,
            QMessageBox::Information);
        return;
    }
    // The header window deletes on the list's own dataset, so the handlers installed in
    // criaDatasets apply. The list is read again only when the delete is reported as done.
    if (F_Nota_Avulsa_Detalhe->ExcluiRegistro(*Q_Nota_Saida)) B_LocalizaClick();
}

// Creates the taxation rows of the note that is current when the list closes, if it has none;
// other notes of the list are not visited.
void TF_Nota_Avulsa::GeraTributacaoAoFechar()
{
    if (!F_Nota_Avulsa_Detalhe || !Q_Nota_Saida->active() || Q_Nota_Saida->isEmpty()) return;
    TF_Nota_Avulsa_Detalhe& d = *F_Nota_Avulsa_Detalhe;
    // Has to come before the test below, because Q_Tributacao tells whether the note has rows only
    // once it is open for it.
    d.AbreTributacao();
    const QString pais = banco().scalar(uR"(
SELECT p.codigo_pais FROM tulva_fis.empresa e JOIN tulva_fis.pais p ON p.id_pais = e.id_pais WHERE e.codigo_empresa = :empresa)"_s,
                                        {{u"empresa"_s, Q_Nota_Saida->field(u"CODIGO_EMPRESA"_s).value()}})
                             .toString();
    // The country is that of the note's company, compared as text. A company without a country row
    // gives an empty text and is passed over. Existing rows also end the method here, so a
    // taxation already recorded is not generated a second time.
    if (pais != u"55" || !d.Q_Tributacao->isEmpty()) return;
    // The commit is reached only if the procedure succeeds; an error leaves the block before it.
    platform::Transaction t(banco());
    banco().execute(u"CALL tulva_fis_pkg_tributacao_saida.gera_tributacao_nota_avulsa(:nota)"_s,
                    {{u"nota"_s, Q_Nota_Saida->field(u"SEQUENCIAL_NOTA_SAIDA"_s).value()}});
    t.commit();
}

void TF_Nota_Avulsa::closeEvent(QCloseEvent* event)
{
    // This runs before the base handler, while the list is still open and its current note can be
    // read. The wrapper is there because an exception must not escape from a Qt event handler.
    platform::Guarded([this] { GeraTributacaoAoFechar(); });
    TF_EntryGrid2::closeEvent(event);
}

void TF_Nota_Avulsa::B_NovoClick()
{
    if (!F_Nota_Avulsa_Detalhe) return;
    // The header window is one object reused for every note. B_AlteraClick may have left it
    // restricted for a transfer note, so the controls and, separately, the actions behind the
    // shortcuts are enabled again before a new note.
    frame::HabilitaControles(F_Nota_Avulsa_Detalhe, true);
    for (QAction* a : F_Nota_Avulsa_Detalhe->findChildren<QAction*>()) a->setEnabled(true);
    F_Nota_Avulsa_Detalhe->NovoRegistro(*Q_Nota_Saida);
    B_LocalizaClick();
}

// Chooses how the header window opens: viewing only for an issued note, a few fields for a
// transfer note, everything otherwise. The situation is tested first, so an issued transfer note
// is only shown.
void TF_Nota_Avulsa::B_AlteraClick()
{
    if (!F_Nota_Avulsa_Detalhe || !Q_Nota_Saida->active() || Q_Nota_Saida->isEmpty()) return;
    TF_Nota_Avulsa_Detalhe& d = *F_Nota_Avulsa_Detalhe;
    // Kept before the window opens, because the list is reopened afterwards and loses its current
    // row.
    const QVariant chave = Q_Nota_Saida->field(u"SEQUENCIAL_NOTA_SAIDA"_s).value();
    if (Q_Nota_Saida->field(u"SITUACAO"_s).asString() == u"I") {
        // An issued note is only shown.
        d.ConsultaRegistro(*Q_Nota_Saida);
    } else if (Q_Nota_Saida->field(u"TRANSFERENCIA"_s).asInteger() == 1) {
        // A transfer note: only its number, observations, carrier and volumes can change.
        frame::HabilitaControles(&d, false);
        // Menu shortcuts work through the actions, not the buttons, so disabling the controls is
        // not enough: every action but save and leave is switched off too.
        for (QAction* a : d.findChildren<QAction*>()) a->setEnabled(a == d.Grava1 || a == d.Sair1);
        for (QWidget* w : std::initializer_list<QWidget*>{d.edtNota, static_cast<QWidget*>(d.memoObservacoesCorpo), d.memoObservacoesAdicionais})
            frame::HabilitaCampo(w, true);
        // The general disabling above also reached these two buttons. They are enabled again by
        // name, and the carrier's fields after them; these steps must follow the disabling or it
        // would undo them.
        d.B_Grava->setEnabled(true);
        d.B_Sair->setEnabled(true);
        d.habilita_campos_transportadora();
        // Without the update right, or when the row's rule disabled the change button, the window
        // opens for viewing even though some fields were enabled.
        if (B_Altera->isEnabled() && !NO_Update) d.AlteraRegistro(*Q_Nota_Saida);
        else d.ConsultaRegistro(*Q_Nota_Saida);
    } else {
        // Undoes the restrictions a transfer note may have left on the shared window.
        frame::HabilitaControles(&d, true);
        for (QAction* a : d.findChildren<QAction*>()) a->setEnabled(true);
        if (B_Altera->isEnabled() && !NO_Update) d.AlteraRegistro(*Q_Nota_Saida);
        else d.ConsultaRegistro(*Q_Nota_Saida);
    }
    // Done for every way the window was used, viewing included, so the row shown is read anew and
    // the user returns to the same note.
    B_LocalizaClick();
    Q_Nota_Saida->locate(u"SEQUENCIAL_NOTA_SAIDA"_s, chave);
}

// Gives the note its species, series and number from its category and the company's parameters. It
// gathers the inputs, lets DecideNumeracao choose a branch or refuse, and has Numera produce the
// values. The number is a proposal at this stage: AntesDeGravar reserves it when a new note is
// stored.
void TF_Nota_Avulsa::ValidarCategoria_ComValidacao()
{
    platform::Query& q = *Q_Nota_Saida;
    TF_Nota_Avulsa_Detalhe* d = F_Nota_Avulsa_Detalhe;
    const double empresa = EmpresaEscolhida();
    auto p = banco().exec(uR"(
SELECT p.especie, p.serie, p.especie_nfse, p.serie_nfse, COALESCE(p.controla_numeracao_nota, 0)
  FROM tulva_ven.parametros p WHERE p.codigo_empresa = :empresa)"_s,
                          {{u"empresa"_s, empresa}});
    auto c = banco().exec(uR"(
SELECT COALESCE(c.utiliza_serie_especifica, 0), c.serie_especifica, c.especie_especifica
  FROM tulva_ven.categoria_pedido c WHERE c.sequencial_categoria_pedido = :categoria)"_s,
                          {{u"categoria"_s, q.field(u"SEQUENCIAL_CATEGORIA_PEDIDO"_s).value()}});
    // A missing parameter or category row leaves the matching members at their defaults; no error
    // is raised here for it. In the same way, without a header window the note counts neither as
    // an electronic service note nor as a rural producer's.
    EntradaNumeracao e;
    e.empresa = empresa;
    e.chave = q.field(u"SEQUENCIAL_NOTA_SAIDA"_s).value();
    e.servico = d && d->NOTA_SERVICO_ELETRONICA != 0;
    e.produtorRural = d && d->NFE_PRODUTOR_RURAL == 1;
    if (c.rowCount() > 0) {
        e.serieEspecifica = c.value(0, 0).toInt() == 1;
        e.serieCategoria = c.value(0, 1);
        e.especieCategoria = c.value(0, 2);
    }
    e.ramo = frame::RamoAtividadeEmpresa(banco(), empresa);
    e.calculoFaturamento = frame::LeConfig(banco(), u"calculo_faturamento"_s).toString();
    e.utilizaNfe = utiliza_nfe;
    e.tipoAmbiente = tipo_ambiente;
    if (p.rowCount() > 0) {
        e.especie = p.value(0, 0);
        e.serie = p.value(0, 1);
        e.especieNfse = p.value(0, 2);
        e.serieNfse = p.value(0, 3);
        e.controlaNumeracao = p.value(0, 4).toDouble() != 0;
    }
    e.especieAtual = q.field(u"ESPECIE"_s).value();
    e.serieAtual = q.field(u"SERIE"_s).value();
    const DecisaoNumeracao decisao = DecideNumeracao(e);
    // The refusal is settled before Numera is called, so a refused note gets no number. The abort
    // must not return, since the code below counts on an accepted decision.
    if (decisao.recusa) {
        platform::Messages::erro(*decisao.recusa);
        platform::abortSilently();
    }
    const Numeracao n = Numera(banco(), e, decisao);
    // In the MaiorNF branch the species already on the row is kept and only the series and number
    // are replaced; the other branches write all three.
    if (decisao.ramo != RamoNumeracao::MaiorNF) {
        q.field(u"ESPECIE"_s).setValue(n.especie);
        q.field(u"SERIE"_s).setValue(n.serie);
    } else {
        q.field(u"SERIE"_s).setValue(n.serie);
    }
    q.field(u"NOTA_SAIDA"_s).setValue(n.numero);
}

// The shorter way to a number: species and series come straight from the category, without the
// company's parameters and without a refusal here. A category that is not found gives null for
// both, and NumeraSemValidacao receives them so.
void TF_Nota_Avulsa::ValidarCategoria_SemValidacao()
{
    platform::Query& q = *Q_Nota_Saida;
    auto c = banco().exec(u"SELECT c.especie, c.serie FROM tulva_ven.categoria_pedido c WHERE c.sequencial_categoria_pedido = :categoria"_s,
                          {{u"categoria"_s, q.field(u"SEQUENCIAL_CATEGORIA_PEDIDO"_s).value()}});
    const QVariant especie = c.rowCount() > 0 ? c.value(0, 0) : QVariant();
    const QVariant serie = c.rowCount() > 0 ? c.value(0, 1) : QVariant();
    const Numeracao n = NumeraSemValidacao(banco(), EmpresaEscolhida(), especie, serie);
    q.field(u"ESPECIE"_s).setValue(n.especie);
    q.field(u"SERIE"_s).setValue(n.serie);
    q.field(u"NOTA_SAIDA"_s).setValue(n.numero);
}

namespace {

// What the checks read of a note, in one statement.
const char* const Q_Checagem_SQL = R"(
SELECT g.nota_saida AS numero_gravado, g.sequencial_nota_saida IS NOT NULL AS gravada, g.valor_total AS valor_gravado,
       g.sequencial_categoria_pedido AS categoria_gravada,
       (SELECT h.tipo FROM tulva_fin.historico_bloqueio_cliente h WHERE h.codigo_cliente = :cliente
         ORDER BY h.data DESC NULLS LAST, h.id_historico_bloqueio DESC LIMIT 1) AS bloqueio,
       (SELECT cp.sequencial_condicao_pagamento FROM tulva_ven.condicao_pagamento cp
         WHERE cp.codigo_condicao_pagamento = :condicao ORDER BY 1 LIMIT 1) AS sequencial_condicao,
       pe.sequencial_pedido, pe.sequencial_romaneio, pe.achou AS pedido_existe,
       (SELECT ci.uf FROM tulva_pec.propriedade_rural pr
          JOIN tulva_ven.entidade en ON en.id_entidade = pr.id_entidade
          LEFT JOIN tulva_fin.cep ce ON ce.cep = pr.cep
          LEFT JOIN tulva_fin.cidade ci ON ci.codigo_cidade = ce.codigo_cidade
         WHERE pr.id_propriedade_rural = CAST(:propriedade AS numeric) LIMIT 1) AS uf_propriedade,
       EXISTS (SELECT 1 FROM tulva_fin.titulo_receber t
                WHERE t.sequencial_nota_saida = :nota AND t.data_baixa IS NOT NULL) AS titulos_baixados,
       EXISTS (SELECT 1 FROM tulva_fin.instrucao_titulo i
                JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = i.sequencial_titulo_receber
                WHERE t.sequencial_nota_saida = :nota AND i.origem = 'M') AS instrucao_manual,
       EXISTS (SELECT 1 FROM tulva_ven.categoria_pedido c
                WHERE c.sequencial_categoria_pedido = :categoria AND c.permite_nota_avulsa = 1) AS permite_avulsa,
       EXISTS (SELECT /* 4488 */ 1 FROM tulva_ven.categoria_pedido c
                WHERE c.sequencial_categoria_pedido = COALESCE(CAST(:categoria AS numeric), 0) AND c.permite_nota_avulsa = 1
                  AND (COALESCE(c.permissao_empresa, 0) = 0
                       OR (c.permissao_empresa = 1
                           AND EXISTS (SELECT 1 FROM tulva_ven.categoria_pedido_empresa ce
                                        WHERE ce.sequencial_categoria_pedido = c.sequencial_categoria_pedido
                                          AND ce.codigo_empresa = :empresa)))) AS permitida_empresa,
       (SELECT cl.id_entidade FROM tulva_fin.cliente cl WHERE cl.codigo_cliente = :cliente) AS entidade_cliente,
       (SELECT tr.id_entidade FROM tulva_ven.transportadora tr WHERE tr.sequencial_transportadora = :transportadora)
         AS entidade_transportadora
  FROM (SELECT 1) um
  LEFT JOIN tulva_mat.nota_saida g ON g.sequencial_nota_saida = :nota
  LEFT JOIN LATERAL (SELECT p.sequencial_pedido, p.sequencial_romaneio, true AS achou FROM tulva_ven.pedido p
                      WHERE p.numero_pedido = CAST(:pedido AS numeric) AND p.codigo_empresa = :empresa
                      ORDER BY p.sequencial_pedido LIMIT 1) pe ON true)";

QVariant ou(const QVariant& v) { return v.isValid() ? v : QVariant(); }

} // namespace

// Last gate before a note is stored. The row's values, the header window's additions and one
// query's answers are collected in n, ChecaNota judges them, and only then are derived values,
// locks, the number and old titles dealt with. A refusal leaves before any of those changes.
void TF_Nota_Avulsa::AntesDeGravar(platform::Dataset& d)
{
    const auto f = [&d](const char* c) { return d.field(QString::fromLatin1(c)).value(); };
    const auto texto = [&d](const char* c) { return d.field(QString::fromLatin1(c)).asString(); };
    TF_Nota_Avulsa_Detalhe* cab = F_Nota_Avulsa_Detalhe;
    NotaParaGravar n;
    n.dataEmissao = f("DATA_EMISSAO");
    n.dataSaida = f("DATA_SAIDA");
    n.totalProdutos = f("TOTAL_PRODUTOS");
    n.codigoIndice = f("CODIGO_INDICE");
    n.serie = texto("SERIE");
    n.numeroCupomFiscal = f("NUMERO_CUPOM_FISCAL");
    n.notaSaida = f("NOTA_SAIDA");
    n.situacao = texto("SITUACAO");
    n.finalidadeEmissao = f("FINALIDADE_EMISSAO");
    n.categoria = f("SEQUENCIAL_CATEGORIA_PEDIDO");
    n.idNotaFiscalReferencia = texto("ID_NOTA_FISCAL_REFERENCIA");
    n.operacao = texto("OPERACAO");
    n.numeroPedido = texto("NUMERO_PEDIDO");
    n.codigoCliente = f("CODIGO_CLIENTE");
    n.sequencialTransportadora = f("SEQUENCIAL_TRANSPORTADORA");
    n.sequencialPorto = f("SEQUENCIAL_PORTO");
    n.valorTotal = d.field(u"VALOR_TOTAL"_s).asFloat();
    n.inserindo = d.state() == platform::DatasetState::Insert;
    // Must come before the query below: the rural property it sends is filled by the window, and
    // the order number is taken from n after this call.
    if (cab) cab->PreencheNota(n);
    const QString numeroPedido = n.numeroPedido.trimmed();
    // The query casts the order number to numeric, and a text that is no number would make the
    // whole statement fail. " 1200 " is sent as 1200, whereas "12A" is sent as null and simply
    // finds no order.
    bool pedidoNumerico = false;
    numeroPedido.toDouble(&pedidoNumerico);
    // The statement starts from a one-row subselect and adds everything by left joins, so row 0
    // exists even for a note not stored yet; its gravada column is then false.
    auto r = banco().exec(QString::fromUtf8(Q_Checagem_SQL),
                          {{u"nota"_s, f("SEQUENCIAL_NOTA_SAIDA")}, {u"cliente"_s, ou(f("CODIGO_CLIENTE"))},
                           {u"condicao"_s, ou(f("CODIGO_CONDICAO_PAGAMENTO"))},
                           {u"pedido"_s, pedidoNumerico ? QVariant(numeroPedido) : QVariant()},
                           {u"empresa"_s, f("CODIGO_EMPRESA")},
                           {u"propriedade"_s, n.propriedadeRural.isEmpty() ? QVariant() : QVariant(n.propriedadeRural)},
                           {u"categoria"_s, ou(n.categoria)}, {u"transportadora"_s, ou(f("SEQUENCIAL_TRANSPORTADORA"))}});
    const auto v = [&r](const char* c) { return r.value(0, r.columnIndex(QString::fromLatin1(c))); };
    if (v("gravada").toBool()) n.numeroGravado = v("numero_gravado");
    if (!n.inserindo && v("gravada").toBool()) n.valorTotalGravado = v("valor_gravado").toDouble();
    // Both categories are compared as text, with null as an empty text, so going from no category
    // to one counts as a change. An insert is kept apart, since it has no stored category to
    // differ from.
    n.categoriaMudou = !n.inserindo && v("categoria_gravada").toString() != n.categoria.toString();
    // An unchanged category is not asked about again, so a stored note can still be saved after
    // its category was made inactive.
    if (n.inserindo || n.categoriaMudou) n.categoriaAtiva = frame::CategoriaPedidoAtiva(banco(), n.categoria);
    // Only the customer's latest history record counts: an earlier 'B' followed by a record of
    // another type is no block, and a customer without history is not blocked either.
    n.clienteBloqueado = v("bloqueio").toString() == u"B";
    n.sequencialCondicaoPagamento = v("sequencial_condicao");
    // The pair is set only when the order was found, which lets the check tell a missing order
    // from one that has no manifest.
    if (v("pedido_existe").toBool()) n.pedido = std::make_pair(v("sequencial_pedido"), v("sequencial_romaneio"));
    n.calculoFaturamento = frame::LeConfig(banco(), u"calculo_faturamento"_s).toString();
    n.ufPropriedade = v("uf_propriedade").toString();
    n.titulosBaixados = v("titulos_baixados").toBool();
    n.instrucaoManual = v("instrucao_manual").toBool();
    n.categoriaPermiteAvulsa = v("permite_avulsa").toBool();
    n.categoriaPermitidaEmpresa = v("permitida_empresa").toBool();
    n.bloqueiaNumeracao = utiliza_nfe == 1 && tipo_ambiente == 1;
    // A customer or carrier without an entity counts as not active. The query is spared for a null
    // or zero code below, where the member keeps its default.
    const auto ativa = [this](const QVariant& entidade) { return !entidade.isNull() && frame::EntidadeAtiva(banco(), entidade.toDouble()) == 1; };
    if (!n.codigoCliente.isNull() && n.codigoCliente.toDouble() != 0) n.clienteAtivo = ativa(v("entidade_cliente"));
    if (!n.sequencialTransportadora.isNull() && n.sequencialTransportadora.toDouble() != 0)
        n.transportadoraAtiva = ativa(v("entidade_transportadora"));

    const ChecagemNota c = ChecaNota(n);
    // Each way through this block ends in an exception or an abort, so nothing below runs for a
    // refused note. The page and field are brought up first, so the user sees the place behind the
    // message; a refusal already shown is not repeated.
    if (c.recusa) {
        const RecusaNota& recusa = *c.recusa;
        if (cab) cab->MostraRecusa(recusa.pagina, recusa.foco);
        if (recusa.jaMostrada) platform::abortSilently();
        if (recusa.excecao) throw platform::Error(recusa.mensagem);
        platform::Messages::padrao(recusa.mensagem,
                                   recusa.tipo == RecusaNota::Tipo::Erro ? QMessageBox::Critical : QMessageBox::Information,
                                   QMessageBox::Ok, recusa.titulo);
        platform::abortSilently();
    }
    // These are values the check worked out for the row. From here on the row is newer than n,
    // which is why the steps below read through f and texto again.
    for (const auto& [coluna, valor] : c.valores) d.field(coluna).setValue(valor);

    const QVariant chave = f("SEQUENCIAL_NOTA_SAIDA");
    // In PostgreSQL this mode stops other sessions from writing to the two tables but still lets
    // them read, and it lasts until the transaction ends. It therefore has to run inside the
    // post's transaction.
    if (c.travaTabelas)
        banco().execute(u"LOCK TABLE tulva_mat.nota_saida, tulva_mat.nota_entrada IN EXCLUSIVE MODE"_s);
    // A number drawn when the category was chosen was drawn outside any lock: it is taken again
    // under the numbering's lock, drawn anew when another note took it meanwhile, refused when the
    // user typed a number in use.
    if (n.inserindo && !f("NOTA_SAIDA").isNull() && !texto("ESPECIE").isEmpty()) {
        const qint64 numero = f("NOTA_SAIDA").toLongLong();
        // If the program proposed 150 and the row still holds 150, the number may be exchanged,
        // say for 151. If the user typed 200 over it, this is false and the typed number is not
        // replaced.
        const bool proposto = cab && !cab->numeroProposto.isNull() && cab->numeroProposto.toLongLong() == numero;
        const qint64 reservado = ReservaNumeroNota(banco(), f("CODIGO_EMPRESA").toDouble(), texto("ESPECIE"), texto("SERIE"),
                                                   numero, chave, proposto);
        // The proposal is updated along with the row, so that if the post fails later and is tried
        // again, the new number still counts as the program's own and not as typed.
        if (reservado != numero) {
            d.field(u"NOTA_SAIDA"_s).setValue(qlonglong(reservado));
            if (cab) cab->numeroProposto = qlonglong(reservado);
        }
    }
    // The instructions go first because they are found through their titles; once those were gone
    // the join would match nothing. Only instructions of origin 'A' are removed here. Manual ones,
    // origin 'M', were reported to ChecaNota beforehand as instrucaoManual.
    if (c.apagaTitulos) {
        banco().execute(uR"(
DELETE FROM tulva_fin.instrucao_titulo i
 USING tulva_fin.titulo_receber t
 WHERE t.sequencial_titulo_receber = i.sequencial_titulo_receber AND t.sequencial_nota_saida = :nota AND i.origem = 'A')"_s,
                        {{u"nota"_s, chave}});
        banco().execute(u"DELETE FROM tulva_fin.titulo_receber WHERE sequencial_nota_saida = :nota"_s, {{u"nota"_s, chave}});
    }
}

} // namespace tulva::manual_notes
