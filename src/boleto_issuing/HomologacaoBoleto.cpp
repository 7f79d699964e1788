// The homologation key of the boletos of a pair (account, charge species).
#include "boleto_issuing/HomologacaoBoleto.h"

#include "boleto_issuing/TF_eDocImpressaoBoleto.h"
#include "frame/Biblioteca.h"
#include "frame/Rotinas.h"
#include "frame/TDataModule_Library.h"
#include "frame/TF_Rel_DivergenciaHomologacao.h"
#include "platform/Connection.h"
#include "platform/Database.h"
#include "platform/Dataset.h"
#include "platform/Error.h"
#include "platform/Messages.h"
#include "platform/Query.h"

#include <memory>

namespace tulva::boleto_issuing {

namespace {

using O = OrigemValorChave;

// A row's position here is its value's position in the key text, and the captions in kDefinicao
// are taken from this same table. Moving, adding or removing a row therefore changes the key even
// when no setting has changed. The DadosAgencia row and the five ParteAnterior rows after it form
// one block of six and must stay together in this order.
const CampoChaveBoleto kCampos[] = {
    {O::Titulo, "NUMERO_DOCUMENTO_BOLETO", "Número Documento"},
    {O::Titulo, "IMPRESSAO_VENCIMENTO_FAT", "Impressão Vencimento"},
    {O::Titulo, "COMPLEMENTO_CEDENTE", "Complemento Cedente"},
    {O::Titulo, "VALOR_MINIMO_BOLETO", "Valor Mínimo Boleto"},
    {O::Titulo, "NAO_EMITE_BOLETO_FATURAMENTO", "Não Imprimir/Enviar Boleto no Faturamento"},
    {O::Titulo, "TAXA_ADICIONAL", "Taxa Adicional"},
    {O::Titulo, "PERCENTUAL_MORA_DIARIA", "Mora Diária"},
    {O::Titulo, "LOCAL_PAGAMENTO", "Local Pagamento"},
    {O::Titulo, "CARTEIRA", "Carteira"},
    {O::Titulo, "CARTEIRA_IMPRESSAO", "Carteira Boleto"},
    {O::Titulo, "ESPECIE_BOLETO", "Espécie Boleto"},
    {O::Titulo, "NOME_CEDENTE", "Nome Cedente"},
    {O::Titulo, "IMPRIME_ENDERECO_CEDENTE", "Imprime Endereço Cedente"},
    {O::Titulo, "ENDERECO_CEDENTE", "Endereço Cedente"},
    {O::Titulo, "IMPRIME_SACADOR_AVALISTA", "Imprime Sacador Avalista"},
    {O::Titulo, "USO_BANCO_COBRANCA", "Uso Banco"},
    {O::Titulo, "IMPRIME_DIGITO_VERIFICADOR", "Imprime Dígito Verificador"},
    {O::Titulo, "NOSSO_NUMERO_REGRA_PADRAO", "Seguir Regra Padrão para o Nosso Número"},
    {O::Titulo, "ACEITE_COBRANCA", "Aceite"},
    {O::Titulo, "CODIGO_CEDENTE_FORMATADO", "Código Cedente Formatado"},
    {O::Titulo, "CODIGO_CEDENTE", "Código Cedente"},
    {O::Titulo, "DIGITO_CEDENTE", "Dígito Cedente"},
    {O::Titulo, "CODIGO_EMPRESA_BANCO", "Código Empresa Banco"},
    {O::Titulo, "IDENTIFICACAO_EMPRESA_COBRANCA", "Identificação Empresa"},
    {O::Titulo, "SEQ_CONTA_CORRENTE_DEFAULT", "Sequencial Conta Corrente Default"},
    {O::Titulo, "CONTA_CORRENTE_DEFAULT", "Conta Corrente Default"},
    {O::Titulo, "DIGITO_CONTA_CORRENTE_DEFAULT", "Dígito Conta Corrente Default"},
    {O::Titulo, "TIPO_CONTA", "Tipo Conta"},
    {O::Titulo, "MULTA", "Multa"},
    {O::Titulo, "TIPO_IDENTIFICADOR_BOLETO", "Tipo Identificador Boleto"},
    {O::Titulo, "COBRANCA_REGISTRADA", "Cobrança Registrada"},
    {O::Titulo, "TIPO_COBRANCA_CARTEIRA", "Tipo Cobrança"},
    {O::Titulo, "CIP", "CIP"},
    {O::Titulo, "BOLETO_RESPONSABILIDADE", "Responsabilidade Boleto"},
    {O::Titulo, "DIAS_PROTESTO", "Dias Protesto"},
    {O::Titulo, "CODIGO_CONVENIO_PAGAMENTO", "Convênio Pagamento"},
    {O::Titulo, "LINHA_DIGITAVEL_RECIB_PAGADOR", "Imprime Linha Digitável no Recibo do Pagador"},
    {O::Titulo, "OPERACAO_DAYCOVAL", "Operação DAYCOVAL"},
    {O::Titulo, "CODIGO_CEDENTE_DAYCOVAL", "Código Cedente DAYCOVAL"},
    {O::Titulo, "DIGITO_CEDENTE_DAYCOVAL", "Dígito Cedente DAYCOVAL"},
    {O::Titulo, "NOME_BENEFICIARIO", "Nome Beneficiário"},
    {O::Financeiro, "IMPRIME_COMPROVANTE_ENTREGA", "Imprime Comprovante Entrega"},
    {O::Observacao, nullptr, "Observação"},
    {O::PostoAgencia, nullptr, "Posto Agência"},
    {O::Titulo, "SEQ_CONTA_CORRESPONDENTE", "Conta Correspondente"},
    {O::Titulo, "BANCO_CORRESPONDENTE", "Banco Correspondente"},
    {O::DadosAgencia, nullptr, "Agencia Default"},
    {O::ParteAnterior, nullptr, "Dígito Agência Default"},
    {O::ParteAnterior, nullptr, "Agência Correspondente"},
    {O::ParteAnterior, nullptr, "Dígito Agência Correspondente"},
    {O::ParteAnterior, nullptr, "Conta Correspondente"},
    {O::ParteAnterior, nullptr, "Dígito Conta Correspondente"},
    {O::Vendas, "DESCONTO_ABATIMENTO_BOLETO", "Desconto Abatimento Boleto"},
    {O::Titulo, "NOSSO_NUMERO_INI", "Início Faixa"},
    {O::Titulo, "NOSSO_NUMERO_FIM", "Fim Faixa"},
    {O::Titulo, "PREFIXO_BOLETO", "Prefixo/Código Convenio"},
    {O::Titulo, "QUANTIDADE_RESTA_MSG", "Quantidade para Aviso"},
    {O::Titulo, "FLAG_MENSAGEM", "Exibir Aviso de Término da Faixa"},
};

// A key of another version is neither rebuilt nor compared.
const frame::DefinicaoChaveHomologacao kDefinicao{frame::LegendasChave<CampoChaveBoleto>(kCampos), QStringLiteral("chave_boleto"),
                                                  QStringLiteral("data_chave_boleto"), QStringLiteral("usuario_chave_boleto"),
                                                  QStringLiteral("versao_chave_boleto"), QStringLiteral("B"), false};

// Shared by both refusals in ValidaChaveHomologacaoBoleto: the text raised in a batch and the one
// shown in the message box outside it.
const QString kChaveInvalida =
    QStringLiteral("Chave inválida! Não é possível gerar o boleto porque a parametrização homologada foi alterada!");

} // namespace

// The span views the static table, so it stays valid after the call and owns nothing.
std::span<const CampoChaveBoleto> CamposChaveBoleto() { return kCampos; }

const frame::DefinicaoChaveHomologacao& DefinicaoChaveBoleto() { return kDefinicao; }

// Walks kCampos in order and collects one text per row, except for the ParteAnterior rows, whose
// values arrive inside dadosAgencia. The datasets are read where they stand, so the caller must
// have them on the right rows beforehand.
QString MontaChaveHomologacaoBoleto(const platform::Dataset& titulo, const platform::Dataset& financeiro,
                                    const platform::Dataset& vendas, const QString& observacao, const QString& postoAgencia,
                                    const QString& dadosAgencia)
{
    QStringList valores;
    for (const CampoChaveBoleto& c : kCampos) {
        // coluna is nullptr for the origins that are not datasets, so only the first three cases
        // may pass it on.
        switch (c.origem) {
        case O::Titulo: valores.append(frame::TextoChave(titulo, c.coluna)); break;
        case O::Financeiro: valores.append(frame::TextoChave(financeiro, c.coluna)); break;
        case O::Vendas: valores.append(frame::TextoChave(vendas, c.coluna)); break;
        case O::Observacao: valores.append(observacao); break;
        case O::PostoAgencia: valores.append(postoAgencia); break;
        // Appended as one entry although it holds six values: its five inner bars become
        // separators of the key. With "1|2|3|4|5|6" it fills positions 47 to 52, and the Vendas
        // value lands at 53. A text with fewer or more bars would shift each value after it.
        case O::DadosAgencia: valores.append(dadosAgencia); break;
        // Nothing is appended, not even an empty text, because an extra entry would add a bar and
        // move the later values out of place.
        case O::ParteAnterior: break;
        }
    }
    // 53 entries are joined by 52 bars, which with the five inside dadosAgencia separate 58
    // values. Empty texts keep their place: "A", "" and "B" give "A||B".
    return valores.join(u'|');
}

// Binds the frame's reader to the boleto definition. It takes the account as given; the choice
// between correspondent and default account is made in VerificaChaveHomologacaoBoleto.
THomologacaoBoleto LeHomologacaoBoleto(platform::Connection& banco, double contaCorrente, double especieCobranca)
{
    return frame::LeHomologacaoBoleto(banco, kDefinicao, contaCorrente, especieCobranca);
}

std::unique_ptr<frame::VerificacaoChaveHomologacao>
VerificaChaveHomologacaoBoleto(platform::Connection& banco, const platform::Dataset& titulo, const platform::Dataset& financeiro,
                               const platform::Dataset& vendas, const QString& observacao, const QString& postoAgencia,
                               const QString& dadosAgencia)
{
    // Without a current row there is no pair to look up. The null result counts as "nothing to
    // check", and ValidaChaveHomologacaoBoleto lets the title go on.
    if (!titulo.active() || titulo.isEmpty() || titulo.eof()) return nullptr;
    const bool correspondente = !titulo.field(QStringLiteral("SEQ_CONTA_CORRESPONDENTE")).isNull();
    // The correspondent account wins whenever its column is not Null: with correspondent 12 and
    // default 5, the record of account 12 is read.
    const double conta = frame::NumeroChave(titulo, correspondente ? "SEQ_CONTA_CORRESPONDENTE" : "SEQ_CONTA_CORRENTE_DEFAULT");
    THomologacaoBoleto registro = LeHomologacaoBoleto(banco, conta, frame::NumeroChave(titulo, "ID_ESPECIE_COBRANCA"));
    // An id of 0 means the pair has no record. Leaving here comes before the check object is
    // created and the key is built.
    if (registro.Id_homologacao_boleto == 0) return nullptr;
    // The record was looked up by pair, so the title is filled in afterwards, and before Examina
    // receives the record.
    registro.Sequencial_titulo_receber = frame::NumeroChave(titulo, "SEQUENCIAL_TITULO_RECEBER");

    auto v = std::make_unique<frame::VerificacaoChaveHomologacao>(banco, kDefinicao);
    v->Examina(registro, MontaChaveHomologacaoBoleto(titulo, financeiro, vendas, observacao, postoAgencia, dadosAgencia));
    return v;
}

// Ends in one of three ways: true with the unit untouched, false with the unit undone, or an
// exception with the unit undone. A caller must not go on using the unit's work after the last
// two.
bool ValidaChaveHomologacaoBoleto(TF_eDocImpressaoBoleto& form, platform::Transaction& unidade)
{
    const auto v = VerificaChaveHomologacaoBoleto(frame::Data_Base(), *form.Q_Impressao_Boleto_Laser,
                                                  form.ParametrosFinanceiro(), form.Parametros(), form.V_ObservacaoBoleto,
                                                  form.V_PostoAgencia, form.V_DadosAgenciaBoleto);
    // The null test comes first because a title without a row or record has no check object to
    // ask.
    if (!v || !v->ExisteDivergenciaHomologacao()) return true;
    // Set before the two paths part, so the form carries the flag even when the batch path leaves
    // by exception.
    form.VDivergenciaHomologacao = true;
    if (form.ImpressaoBoletoPelaTelaTituloReceber) {
        // The caller of a batch reports the divergences once the run is over: they outlive the
        // title's undone unit, in the caller's own transaction if it has one.
        unidade.rollback();
        // Must follow the rollback: rows written before it would be undone with the unit.
        v->RegravaDivergenciasHomologacao();
        // The check object ends with this function, so its number is left on the form for the
        // caller to find the rows by.
        form.VerificacaoHomologacao = v->Numero();
        throw platform::Error(kChaveInvalida);
    }
    platform::Messages::padrao(kChaveInvalida, QMessageBox::Critical);
    const auto relatorio = std::make_unique<frame::TF_Rel_DivergenciaHomologacao>(
        v->Numero(), QStringLiteral("Divergências Homologação Boleto"), frame::DataModule_Library->Data_Base, &form);
    // Runs before the rollback, since the divergence rows it reports belong to the unit and
    // disappear with it. The unit thus stays open until the message and the report calls have
    // returned.
    relatorio->Pr_ImprimeDivergenciaHomologacao();
    unidade.rollback();
    return false;
}

} // namespace tulva::boleto_issuing
