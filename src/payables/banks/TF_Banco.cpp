// "Banco": the bank register's list window.
#include "payables/banks/TF_Banco.h"

#include "payables/banks/RegrasBanco.h"
#include "payables/banks/TF_Banco_Detalhe.h"
#include "platform/DBGrid.h"
#include "platform/Dataset.h"
#include "platform/FormBuilder.h"
#include "platform/Query.h"

using namespace Qt::StringLiterals;

namespace tulva::payables::banks {

// Shows the bank register as a list and leaves inserting, changing and deleting to the detail
// window, which works on the same dataset. One wide joined read feeds that dataset, while the
// insert and update statements are assembled from kColunasGravadas, so the written columns are
// kept in one list. The constructor wires the statements and the new-record and before-post rules,
// and then makes the detail window. The three button handlers hand Q_Banco to that window.
QPointer<TF_Banco> F_Banco;

namespace {

// The bank's columns as the detail window edits them, those kept by other windows, and its
// default account. Wrapped so that the base list's filter and column order apply.
const QString kSqlBanco = uR"(SELECT * FROM (
SELECT /* PRG# 3466 */ b.codigo_banco, b.nome, b.home_page, b.banco_correspondente,
       b.quantidade_linhas, b.largura, b.quantidade_cheques, b.impressao_oitavos,
       b.linha_valor, b.coluna_valor, b.coluna_valor_cheque2, b.coluna_valor_cheque3,
       b.linha_extenso1, b.coluna_extenso1, b.coluna_extenso1_cheque2, b.coluna_extenso1_cheque3,
       b.linha_extenso2, b.coluna_extenso2, b.coluna_extenso2_cheque2, b.coluna_extenso2_cheque3,
       b.linha_nominal, b.coluna_nominal, b.coluna_nominal_cheque2, b.coluna_nominal_cheque3,
       b.linha_data, b.coluna_data, b.coluna_data_cheque2, b.coluna_data_cheque3,
       b.linha_ano, b.coluna_ano, b.coluna_ano_cheque2, b.coluna_ano_cheque3,
       b.linha_vencimento, b.coluna_vencimento, b.ano_quantidade_casas, b.descricao_vencimento,
       b.digito_impressora_cheque,
       b.remessa_pagamento_eletronico, b.retorno_pagamento_eletronico, b.leiaute_pagfor, b.codigo_ispb,
       b.versao_leiaute_arquivo_pagfor, b.densidade_gravacao_pagfor, b.numero_inicial_remessa_pagfor,
       b.taxa, b.endereco, b.cidade, b.cep, b.sequencial_conta_garantida, b.incide_fluxo,
       b.sequencial_conta_cobranca, b.tipo_numeracao_boleto, b.numero_documento_boleto,
       b.sequencial_conta_corrente, c.numero_conta, c.nome AS nome_conta_corrente,
       b.procedure_imprime_boleto, b.codigo_empresa_banco, b.digito_empresa_banco,
       b.pos_id_titulo_codigo_barra, b.tam_id_titulo_codigo_barra, b.observacao_boleto, b.numero_boleto,
       b.remessa_cobranca_eletronica, b.retorno_cobranca_eletronica, b.prefixo_remessa, b.extensao_remessa,
       b.prefixo_retorno, b.extensao_retorno, b.local_pagamento, b.prefixo_boleto,
       b.versao_leiaute_arquivo, b.versao_leiaute_lote, b.densidade_gravacao
  FROM tulva_fin.banco b
  LEFT JOIN tulva_fin.conta_corrente c ON c.sequencial_conta_corrente = b.sequencial_conta_corrente
 ORDER BY b.codigo_banco
) X)"_s;

// The statements of the written columns, made once from their list; the first remittance
// number is never stored below 1.
QString valor(const QString& c)
{
    // A null is what gets replaced: it is written as '1', while '25' is written as '25'. The other
    // columns bind their value under their own name, NOME giving :NOME.
    return c == u"NUMERO_INICIAL_REMESSA_PAGFOR"_s ? u"NVL(CAST(:NUMERO_INICIAL_REMESSA_PAGFOR AS varchar), '1')"_s : u':' + c;
}

// Names and values are joined from the same list in the same order, so they stay paired: a list of
// CODIGO_BANCO and NOME would give (CODIGO_BANCO, NOME) and (:CODIGO_BANCO, :NOME).
QString sqlInsert()
{
    QStringList valores;
    for (const QString& c : kColunasGravadas) valores << valor(c);
    return u"INSERT INTO tulva_fin.banco (%1)\nVALUES (%2)"_s.arg(kColunasGravadas.join(u", "_s), valores.join(u", "_s));
}

// The row is found by its old code, not by the current one, since CODIGO_BANCO can be edited in
// the detail window: a change from 33 to 34 must still reach row 33.
QString sqlUpdate()
{
    QStringList sets;
    for (const QString& c : kColunasGravadas) sets << c + u" = "_s + valor(c);
    return u"UPDATE tulva_fin.banco\n   SET %1\n WHERE codigo_banco = :OLD_CODIGO_BANCO"_s.arg(sets.join(u",\n       "_s));
}

} // namespace

TF_Banco::TF_Banco(QWidget* parent) : TF_EntryGrid2(parent)
{
    setObjectName(u"F_Banco"_s);
    setWindowTitle(u"Banco"_s);
    F_Banco = this;
    // These names must be set before the detail window is made below, as its constructor reads
    // Q_Banco and DS_Banco from the list.
    Q_Banco = MainTable;
    DS_Banco = DS_MainTable;
    UpdateSQL1 = UPD_MainTable;
    platform::FormBuilder ui(this, MainTable->database());
    platform::Area corpo = platform::Area::over(Corpo, Corpo->layout(), platform::Arrange::Column);
    Q_Banco->setSql(kSqlBanco);
    SQL_INICIAL_Filtro = kSqlBanco;
    UpdateSQL1->insertSql = sqlInsert();
    UpdateSQL1->modifySql = sqlUpdate();
    UpdateSQL1->deleteSql = u"DELETE FROM tulva_fin.banco WHERE codigo_banco = :OLD_CODIGO_BANCO"_s;
    Q_Banco->onNewRecord = [](platform::Dataset& d) { NovoBanco(d); };
    Q_Banco->beforePost = [](platform::Dataset& d) { AntesDeGravarBanco(d); };

    corpo.add(Grid, {}, platform::grow());
    Grid->setReadOnly(true);
    Grid->setColumns({
        {u"CODIGO_BANCO"_s, u"Código"_s, 60},
        {u"NOME"_s, u"Nome"_s, 300},
        {u"HOME_PAGE"_s, u"Home Page"_s, 260},
    });
    // Goes through the handler of the change button, so a double click on an empty list opens
    // nothing.
    ui.on(Grid, &QAbstractItemView::doubleClicked, [this] { B_AlteraClick(); });
    detalhe_ = std::make_unique<TF_Banco_Detalhe>(this);
    resize(700, 460);
}

TF_Banco::~TF_Banco()
{
    // The detail window goes while the list and its dataset still exist, since it holds a pointer
    // to the list and its controls are bound to DS_Banco.
    detalhe_.reset();
    Q_Banco->onNewRecord = nullptr;
    Q_Banco->beforePost = nullptr;
}

void TF_Banco::B_NovoClick() { detalhe_->NovoRegistro(*Q_Banco); }

void TF_Banco::B_AlteraClick()
{
    if (!Q_Banco->isEmpty()) detalhe_->AlteraRegistro(*Q_Banco);
}

void TF_Banco::B_ExcluiClick()
{
    if (!Q_Banco->isEmpty()) detalhe_->ExcluiRegistro(*Q_Banco);
}

} // namespace tulva::payables::banks
