// The bank register's rules: new-bank defaults, the check before post, the homologation lock,
// the cheque dialogs' table and the statement histories' check.
#include "payables/banks/RegrasBanco.h"

#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/Field.h"

using namespace Qt::StringLiterals;

namespace tulva::payables::banks {

// Holds the bank register's rules apart from its windows, as constant tables and functions that
// keep no state between calls. A new row gets its defaults from NovoBanco and passes
// AntesDeGravarBanco before it is posted, while kColunasGravadas tells which columns are written.
// The other functions answer single questions for the windows: whether a bank is locked by
// homologation, which cheque dialog a button opens, what an ISPB code keeps and whether a history
// code fits its credit or debit side.
const QStringList kLeiautesPagfor = {u"CNAB 240"_s, u"CNAB 320"_s, u"CNAB 400"_s, u"CNAB 500"_s, u"CNAB 600"_s};

namespace {

// The line and column columns of the cheque layout, the three cheques' columns included.
const QStringList kColunasLayout = {
    u"QUANTIDADE_LINHAS"_s,       u"LARGURA"_s,                 u"QUANTIDADE_CHEQUES"_s,      u"IMPRESSAO_OITAVOS"_s,
    u"LINHA_VALOR"_s,             u"COLUNA_VALOR"_s,            u"COLUNA_VALOR_CHEQUE2"_s,    u"COLUNA_VALOR_CHEQUE3"_s,
    u"LINHA_EXTENSO1"_s,          u"COLUNA_EXTENSO1"_s,         u"COLUNA_EXTENSO1_CHEQUE2"_s, u"COLUNA_EXTENSO1_CHEQUE3"_s,
    u"LINHA_EXTENSO2"_s,          u"COLUNA_EXTENSO2"_s,         u"COLUNA_EXTENSO2_CHEQUE2"_s, u"COLUNA_EXTENSO2_CHEQUE3"_s,
    u"LINHA_NOMINAL"_s,           u"COLUNA_NOMINAL"_s,          u"COLUNA_NOMINAL_CHEQUE2"_s,  u"COLUNA_NOMINAL_CHEQUE3"_s,
    u"LINHA_DATA"_s,              u"COLUNA_DATA"_s,             u"COLUNA_DATA_CHEQUE2"_s,     u"COLUNA_DATA_CHEQUE3"_s,
    u"LINHA_ANO"_s,               u"COLUNA_ANO"_s,              u"COLUNA_ANO_CHEQUE2"_s,      u"COLUNA_ANO_CHEQUE3"_s,
};

// Joins 4 leading columns, the 28 of the cheque layout and 21 more into 53 names. A cheque column
// added to kColunasLayout is thus both written and set to 0 for new banks without a change here.
QStringList colunasGravadas()
{
    QStringList c = {u"CODIGO_BANCO"_s, u"NOME"_s, u"HOME_PAGE"_s, u"BANCO_CORRESPONDENTE"_s};
    c += kColunasLayout;
    c += {u"LINHA_VENCIMENTO"_s, u"COLUNA_VENCIMENTO"_s, u"ANO_QUANTIDADE_CASAS"_s, u"DESCRICAO_VENCIMENTO"_s,
          u"DIGITO_IMPRESSORA_CHEQUE"_s, u"REMESSA_PAGAMENTO_ELETRONICO"_s, u"RETORNO_PAGAMENTO_ELETRONICO"_s,
          u"LEIAUTE_PAGFOR"_s, u"CODIGO_ISPB"_s, u"VERSAO_LEIAUTE_ARQUIVO_PAGFOR"_s, u"DENSIDADE_GRAVACAO_PAGFOR"_s,
          u"NUMERO_INICIAL_REMESSA_PAGFOR"_s, u"TAXA"_s, u"ENDERECO"_s, u"CIDADE"_s, u"CEP"_s,
          u"SEQUENCIAL_CONTA_GARANTIDA"_s, u"INCIDE_FLUXO"_s, u"SEQUENCIAL_CONTA_COBRANCA"_s,
          u"TIPO_NUMERACAO_BOLETO"_s, u"NUMERO_DOCUMENTO_BOLETO"_s};
    return c;
}

} // namespace

// Built at program start from kColunasLayout, so it must stay below that list: objects of one
// source file are initialised in the order of their definition. Static objects in other files must
// not rely on it being filled yet.
const QStringList kColunasGravadas = colunasGravadas();

void NovoBanco(platform::Dataset& banco)
{
    banco.field(u"BANCO_CORRESPONDENTE"_s).setValue(0);
    banco.field(u"TIPO_NUMERACAO_BOLETO"_s).setValue(u"B"_s);
    banco.field(u"NUMERO_DOCUMENTO_BOLETO"_s).setValue(u"T"_s);
    // Zeros go into the 28 layout columns only. ANO_QUANTIDADE_CASAS is not among them, so its 4
    // does not depend on following this loop.
    for (const QString& c : kColunasLayout) banco.field(c).setValue(0);
    banco.field(u"ANO_QUANTIDADE_CASAS"_s).setValue(4);
    banco.field(u"DESCRICAO_VENCIMENTO"_s).setValue(u"BOM PARA "_s);
    // The text has to match an entry of kLeiautesPagfor exactly; this is the first one.
    banco.field(u"LEIAUTE_PAGFOR"_s).setValue(u"CNAB 240"_s);
    banco.field(u"NUMERO_INICIAL_REMESSA_PAGFOR"_s).setValue(u"1"_s);
}

// The field is text, so it is parsed here first. "0", "-3", "abc", "12.5" and a number too large
// for 64 bits all become "1", while " 25 " is valid and stays as typed, spaces included, because
// trimming serves only the test.
void AntesDeGravarBanco(platform::Dataset& banco)
{
    platform::Field& numero = banco.field(u"NUMERO_INICIAL_REMESSA_PAGFOR"_s);
    bool ok = false;
    const qlonglong n = numero.asString().trimmed().toLongLong(&ok);
    if (!ok || n < 1) numero.setValue(u"1"_s);
}

// Only account c is tied to the bank through its agency; account o, which names c as its
// correspondent, may belong to another bank. So if account 20 of bank B is homologated and has
// account 10 of bank A as correspondent, bank A counts as homologated too. A null code matches no
// agency and gives false.
bool BancoHomologado(platform::Connection& banco, const QVariant& codigoBanco)
{
    // The bank's accounts: those of its agencies. Homologated: with a homologation row, or the
    // correspondent account of an account that has one.
    return banco.scalar(uR"(
SELECT EXISTS (
  SELECT 1
    FROM tulva_fin.conta_corrente c
    JOIN tulva_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia
   WHERE a.codigo_banco = :banco
     AND (EXISTS (SELECT 1 FROM tulva_fin.homologacao_boleto h
                   WHERE h.sequencial_conta_corrente = c.sequencial_conta_corrente)
          OR EXISTS (SELECT 1
                       FROM tulva_fin.conta_corrente o
                       JOIN tulva_fin.homologacao_boleto h ON h.sequencial_conta_corrente = o.sequencial_conta_corrente
                      WHERE o.seq_conta_correspondente = c.sequencial_conta_corrente))))"_s,
                        {{u"banco"_s, codigoBanco}})
        .toBool();
}

// "12.345.678/0001" gives "12345678": separators are dropped and digits after the eighth ignored.
// Shorter input comes back short, without padding. The comparison with '0' to '9' also drops
// digits of other scripts, which QChar::isDigit would let through.
QString FiltraIspb(const QString& texto)
{
    QString digitos;
    for (QChar c : texto)
        if (c >= u'0' && c <= u'9' && digitos.size() < 8) digitos += c;
    return digitos;
}

// Field names and button names are plain ASCII, but some texts carry accents, such as "Mês", and
// have to be read as UTF-8. Only the year and due-date rows ask for an extra control. The size 7
// is repeated in the header and must change with the number of rows.
const std::array<DialogoCheque, 7> kDialogosCheque = {{
    {"b_valor", "&R$ 1.234,78", "TF_Detalhe_Banco_Cheque_Valores", "Detalhes do Valor...", "LINHA_VALOR", "COLUNA_VALOR",
     ExtraCheque::Nenhum},
    {"b_extenso1", "(&Hum mil, Duzentos e trinta e quatro reais e Setenta e ", "TF_Detalhe_Banco_Cheque_Extenso",
     "Detalhes do Extenso 1...", "LINHA_EXTENSO1", "COLUNA_EXTENSO1", ExtraCheque::Nenhum},
    {"b_extenso2", "&Oito Centavos)*********************************************************************************",
     "TF_Detalhe_Banco_Cheque_Extenso2", "Detalhes do Extenso 2...", "LINHA_EXTENSO2", "COLUNA_EXTENSO2",
     ExtraCheque::Nenhum},
    {"b_nominal", "No&me da Empresa", "TF_Detalhe_Banco_Cheque_Nominal", "Detalhes do Nominal...", "LINHA_NOMINAL",
     "COLUNA_NOMINAL", ExtraCheque::Nenhum},
    {"b_cidade", "C&idade, Dia de Mês ", "TF_Detalhe_Banco_Cheque_Data", "Detalhes da Cidade e Data...", "LINHA_DATA",
     "COLUNA_DATA", ExtraCheque::Nenhum},
    {"b_ano", "&Ano", "TF_Detalhe_Banco_Cheque_Ano", "Detalhes do Ano...", "LINHA_ANO", "COLUNA_ANO",
     ExtraCheque::QuantidadeCasasAno},
    {"btVencimento", "&Vencimento", "TF_Detalhe_Banco_Cheque_Vencimento", "Detalhes Vencimento", "LINHA_VENCIMENTO",
     "COLUNA_VENCIMENTO", ExtraCheque::DescricaoVencimento},
}};

// The match is case-sensitive. The pointer leads into the constant table, so it stays valid and
// must not be deleted; callers have to test it for null.
const DialogoCheque* DialogoDoBotao(const QString& botao)
{
    for (const DialogoCheque& d : kDialogosCheque)
        if (botao == QLatin1String(d.botao)) return &d;
    return nullptr;
}

// descricao is written only on success, so after a message the caller still holds its former text.
QString ChecaHistoricoBancario(platform::Connection& banco, const QVariant& codigo, QChar tipo, QString& descricao)
{
    const auto r = banco.exec(uR"(
SELECT h.descricao, e.tipo
  FROM tulva_fin.historico_bancario h
  LEFT JOIN tulva_fin.especie_movimento e ON e.codigo_especie_movimento = h.codigo_especie_movimento
 WHERE h.codigo_historico = :codigo)"_s,
                              {{u"codigo"_s, codigo}});
    if (r.rowCount() == 0) return u"Histórico Bancário Inexistente."_s;
    // The left join keeps a history whose movement kind is missing; its type then reads as empty
    // text and yields the wrong-type message, not the nonexistent one. The wording follows the
    // kind asked for: a debit history checked with 'C' is reported as not being credit.
    if (r.value(0, 1).toString() != QString(tipo))
        return tipo == u'C' ? u"Histórico Bancário não é do tipo 'Crédito'."_s : u"Histórico Bancário não é do tipo 'Débito'."_s;
    descricao = r.value(0, 0).toString();
    return {};
}

} // namespace tulva::payables::banks
