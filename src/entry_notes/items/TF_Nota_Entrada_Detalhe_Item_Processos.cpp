#include "entry_notes/items/TF_Nota_Entrada_Detalhe_Item_Processos.h"

#include "frame/Biblioteca.h"
#include "frame/TDataModule_Library.h"
#include "frame/TF_PesquisaGlobal5.h"
#include "platform/Abort.h"
#include "platform/Connection.h"
#include "platform/DBGrid.h"
#include "platform/DataSource.h"
#include "platform/Database.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Query.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::items {

namespace {

// The item's rows of one kind with their suspension and process; a row whose process belongs to
// another company is not listed, one without a process is.
QString SqlItemProcesso()
{
    return uR"(SELECT /*PRG #1755*/ r.numero_processo, r.codigo_tipo_processo, t.descricao AS descricao_tipo_processo,
           a.codigo_suspensao, a.codigo_indicativo_suspensao, a.data_decisao, s.descricao AS descricao_indicativo_suspensao,
           x.valor_processo AS valor, x.id_item_entrada_processo, x.id_reinf_processo_suspensao, x.tipo, x.sequencial_item_entrada
      FROM tulva_mat.item_entrada_processo x
      LEFT JOIN tulva_fis.reinf_processo_suspensao a ON a.id_reinf_processo_suspensao = x.id_reinf_processo_suspensao
      LEFT JOIN tulva_fis.reinf_processo r ON r.id_reinf_processo = a.id_reinf_processo
      LEFT JOIN tulva_fis.v_reinf_tipo_processo t ON t.codigo = r.codigo_tipo_processo
      LEFT JOIN tulva_fis.v_reinf_indicativo_suspensao s ON s.codigo = a.codigo_indicativo_suspensao
     WHERE x.sequencial_item_entrada = CAST(:sequencial_item_entrada AS numeric) AND x.tipo = CAST(:tipo AS varchar)
       AND (r.id_reinf_processo IS NULL OR r.codigo_empresa = )"_s
           + SqlEmpresaDosProcessos() + uR"()
     ORDER BY x.id_item_entrada_processo)"_s;
}

// The suspensions the lookup offers: those of the company the listing shows.
QString SqlPesquisaProcesso()
{
    return uR"(SELECT /*PRG #1755*/ a.id_reinf_processo_suspensao AS "ID", r.numero_processo AS "Numero Processo",
           s.descricao AS "Indicativo Suspensão",
           CASE r.codigo_tipo_processo WHEN 1 THEN 'Administrativo' WHEN 2 THEN 'Judicial' END AS "Tipo Processo",
           r.inicio_validade AS "Inicio Validade", r.fim_validade AS "Fim Validade"
      FROM tulva_fis.reinf_processo r
      JOIN tulva_fis.reinf_processo_suspensao a ON a.id_reinf_processo = r.id_reinf_processo
      LEFT JOIN tulva_fis.v_reinf_indicativo_suspensao s ON s.codigo = a.codigo_indicativo_suspensao
     WHERE r.codigo_empresa = )"_s
           + SqlEmpresaDosProcessos();
}

const char* const kSqlSuspensao = R"(
    SELECT /*PRG #1755*/ r.numero_processo, CASE r.codigo_tipo_processo WHEN 1 THEN 'Administrativo' WHEN 2 THEN 'Judicial' END
             AS descricao_tipo_processo, a.codigo_suspensao, s.descricao AS descricao_indicativo_suspensao, a.data_decisao
      FROM tulva_fis.reinf_processo_suspensao a
      JOIN tulva_fis.reinf_processo r ON r.id_reinf_processo = a.id_reinf_processo
      LEFT JOIN tulva_fis.v_reinf_indicativo_suspensao s ON s.codigo = a.codigo_indicativo_suspensao
     WHERE a.id_reinf_processo_suspensao = CAST(:id AS numeric))";

bool EmEdicao(const platform::Query& q)
{
    return q.editing();
}

} // namespace

QString SqlEmpresaDosProcessos()
{
    return uR"(COALESCE((SELECT f.codigo_empresa FROM tulva_fis.filial f
                    WHERE f.codigo_empresa_filial = CAST(:codigo_empresa AS numeric) AND COALESCE(f.coligada, 0) = 0
                    ORDER BY f.codigo_empresa LIMIT 1), CAST(:codigo_empresa AS numeric)))"_s;
}

TF_Nota_Entrada_Detalhe_Item_Processos::TF_Nota_Entrada_Detalhe_Item_Processos(QWidget* owner, double pSequencialItemEntrada,
                                                                               const QString& pTipo, double pCodigoEmpresa)
    : TF_Single_Form5(owner), FSequencialItemEntrada(pSequencialItemEntrada), FTipo(pTipo), FCodigoEmpresa(pCodigoEmpresa)
{
    using platform::Arrange;
    setObjectName(u"F_Nota_Entrada_Detalhe_Item_Processos"_s);
    setWindowTitle(u"Valores não retidos por Processos Administrativos/Judiciais"_s);
    platform::FormBuilder ui(this, &frame::DataModule_Library->Data_Base);
    qryItemProcesso = ui.query(u"qryItemProcesso"_s, SqlItemProcesso());
    updItemProcesso = new platform::UpdateSql(this);
    updItemProcesso->setObjectName(u"updItemProcesso"_s);
    updItemProcesso->insertSql = uR"(INSERT INTO tulva_mat.item_entrada_processo
          (valor_processo, id_item_entrada_processo, id_reinf_processo_suspensao, tipo, sequencial_item_entrada)
        VALUES (:VALOR, :ID_ITEM_ENTRADA_PROCESSO, :ID_REINF_PROCESSO_SUSPENSAO, :TIPO, :SEQUENCIAL_ITEM_ENTRADA))"_s;
    updItemProcesso->modifySql = uR"(UPDATE tulva_mat.item_entrada_processo
           SET valor_processo = :VALOR, id_reinf_processo_suspensao = :ID_REINF_PROCESSO_SUSPENSAO, tipo = :TIPO,
               sequencial_item_entrada = :SEQUENCIAL_ITEM_ENTRADA
         WHERE id_item_entrada_processo = :OLD_ID_ITEM_ENTRADA_PROCESSO)"_s;
    updItemProcesso->deleteSql =
        u"DELETE FROM tulva_mat.item_entrada_processo WHERE id_item_entrada_processo = :OLD_ID_ITEM_ENTRADA_PROCESSO"_s;
    // Without cached updates each post and delete is written at once, a statement of its own.
    qryItemProcesso->setUpdateObject(updItemProcesso);
    dsrItemProcesso = ui.source(u"dsrItemProcesso"_s, qryItemProcesso);

    platform::Area corpo = ui.area(Corpo, Arrange::Column);
    platform::Area botoes = corpo.panel(u"pnlBotoes"_s, Arrange::Row);
    b_add_obj_custo_empenho = botoes.button(u"b_add_obj_custo_empenho"_s, u"Adiciona"_s);
    b_exc_obj_custo_empenho = botoes.button(u"b_exc_obj_custo_empenho"_s, u"Exclui"_s);
    botoes.stretch();
    platform::GridColumn processo{.fieldName = u"numero_processo"_s, .title = u"Processo"_s, .width = 210, .readOnly = true};
    processo.onButton = [this] { grdProcessosItemEntradaDBTableView1Column1PropertiesButtonClick(); };
    platform::GridColumn valor{.fieldName = u"valor"_s, .title = u"Valor Retido"_s, .width = 110,
                               .color = QColor(0xFF, 0xFF, 0xE1)};
    valor.footerSum = true;
    valor.footerFormat = u"R$ ,0.00"_s;
    grdProcessosItemEntrada = corpo.grid(
        u"grdProcessosItemEntrada"_s, dsrItemProcesso,
        {processo, {.fieldName = u"descricao_tipo_processo"_s, .title = u"Tipo"_s, .width = 110, .readOnly = true},
         {.fieldName = u"codigo_suspensao"_s, .title = u"Código Indicativo"_s, .width = 110, .readOnly = true},
         {.fieldName = u"descricao_indicativo_suspensao"_s, .title = u"Indicativo de Suspensão"_s, .width = 240, .readOnly = true},
         {.fieldName = u"data_decisao"_s, .title = u"Data Decisão"_s, .width = 90, .readOnly = true}, valor},
        {}, platform::GridMode::Editable);
    grdProcessosItemEntrada->setFooter(true);
    ui.on(b_add_obj_custo_empenho, [this] { b_add_obj_custo_empenhoClick(); });
    ui.on(b_exc_obj_custo_empenho, [this] { b_exc_obj_custo_empenhoClick(); });

    qryItemProcesso->afterOpen = [](platform::Dataset& d) {
        if (platform::Field* f = d.findField(u"numero_processo"_s)) f->editMask = u"9999999\\.99\\.9999\\.9\\.99\\.9999;0;_"_s;
        if (platform::Field* f = d.findField(u"valor"_s)) f->displayFormat = u"R$ ,0.00"_s;
    };
    qryItemProcesso->afterInsert = [this](platform::Dataset& d) {
        d.field(u"id_item_entrada_processo"_s)
            .setValue(qryItemProcesso->database()->connection().scalar(u"SELECT nextval('tulva_mat.sq_item_entrada_processo')"_s));
        d.field(u"sequencial_item_entrada"_s).setValue(FSequencialItemEntrada);
        d.field(u"tipo"_s).setValue(FTipo);
    };
    qryItemProcesso->beforePost = [](platform::Dataset& d) {
        if (d.field(u"valor"_s).value().toDouble() <= 0 && !d.field(u"numero_processo"_s).isNull()) {
            platform::Messages::erro(u"O valor retido não foi informado"_s);
            throw platform::Abort();
        }
    };
    resize(980, 380);
}

void TF_Nota_Entrada_Detalhe_Item_Processos::FormShow()
{
    qryItemProcesso->close();
    qryItemProcesso->bind(u"codigo_empresa"_s, FCodigoEmpresa)
        .bind(u"sequencial_item_entrada"_s, FSequencialItemEntrada)
        .bind(u"tipo"_s, FTipo)
        .open();
}

void TF_Nota_Entrada_Detalhe_Item_Processos::B_SairClick()
{
    if (EmEdicao(*qryItemProcesso) && qryItemProcesso->rowChanged()) qryItemProcesso->post();
    TF_Single_Form5::B_SairClick();
}

void TF_Nota_Entrada_Detalhe_Item_Processos::b_add_obj_custo_empenhoClick()
{
    if (EmEdicao(*qryItemProcesso)) qryItemProcesso->post();
    qryItemProcesso->append();
    grdProcessosItemEntradaDBTableView1Column1PropertiesButtonClick();
}

void TF_Nota_Entrada_Detalhe_Item_Processos::b_exc_obj_custo_empenhoClick()
{
    if (qryItemProcesso->isEmpty()) return;
    qryItemProcesso->remove();
    grdProcessosItemEntrada->setFocus(Qt::OtherFocusReason);
}

void TF_Nota_Entrada_Detalhe_Item_Processos::grdProcessosItemEntradaDBTableView1Column1PropertiesButtonClick()
{
    QVariant escolhido;
    frame::TF_PesquisaGlobal5 pesquisa(this);
    pesquisa.Open(SqlPesquisaProcesso(), {{u"codigo_empresa"_s, FCodigoEmpresa}}, 1, escolhido, QString(), frame::pgWordSearch, 1, 2);
    if (escolhido.isNull() || !escolhido.isValid()) {
        if (EmEdicao(*qryItemProcesso)) qryItemProcesso->cancel();
        return;
    }
    if (!EmEdicao(*qryItemProcesso)) qryItemProcesso->edit();
    qryItemProcesso->field(u"id_reinf_processo_suspensao"_s).setValue(escolhido);
    const platform::Result r = qryItemProcesso->database()->connection().exec(QString::fromUtf8(kSqlSuspensao), {{u"id"_s, escolhido}});
    if (r.rowCount() == 0) return;
    for (const char* c : {"numero_processo", "descricao_tipo_processo", "codigo_suspensao", "descricao_indicativo_suspensao", "data_decisao"})
        qryItemProcesso->field(QString::fromLatin1(c)).setValue(r.value(0, QString::fromLatin1(c)));
}

double TF_Nota_Entrada_Detalhe_Item_Processos::valorTotalDosProcessos()
{
    double total = 0;
    for (qryItemProcesso->first(); !qryItemProcesso->eof(); qryItemProcesso->next())
        total += qryItemProcesso->field(u"valor"_s).value().toDouble();
    return total;
}

} // namespace tulva::entry_notes::items
