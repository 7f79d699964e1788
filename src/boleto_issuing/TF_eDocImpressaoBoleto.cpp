// The boleto form: the fields its callers set and the routines of the boleto run on the
// library's connection.
#include "boleto_issuing/TF_eDocImpressaoBoleto.h"

#include "boleto/MensagemBoleto.h"
#include "boleto_issuing/FormataInscricao.h"
#include "boleto_issuing/NossoNumero.h"
#include "frame/Biblioteca.h"
#include "frame/Rotinas.h"
#include "frame/TDataModule_Library.h"
#include "platform/Error.h"
#include "platform/Query.h"
#include "platform/Uncaught.h"

#include <QPushButton>

namespace tulva::boleto_issuing {

namespace {

// The printed boleto's form of the tags: exact tags, "R$" before the abatement.
boleto::OpcoesMensagemBoleto OpcoesBoleto(int opcao, int opcaoValor)
{
    return boleto::OpcoesMensagemBoleto{QStringLiteral("R$"), opcao, opcaoValor, true};
}

qint64 Chave(double titulo)
{
    return qRound64(titulo);
}

} // namespace

TF_eDocImpressaoBoleto::TF_eDocImpressaoBoleto(QWidget* parent) : frame::TFilter(parent)
{
    setObjectName(QStringLiteral("F_eDocImpressaoBoleto"));
    setWindowTitle(QStringLiteral("Detalhe Nota Faturada"));
    for (QPushButton* b : {B_OK, B_Cancela}) {
        EscondeBotao(b);
        b->setEnabled(false);
    }
    b_Sair = AdicionaBotao(QStringLiteral("b_Sair"), QStringLiteral("&Sair"));
    platform::Connect(b_Sair, &QPushButton::clicked, this, [this] { b_SairClick(); });
    frame::IniciaBiblioteca();
    if (!frame::DataModule_Library) throw platform::Error(QStringLiteral("A aplicação hospedeira não criou sua aplicação Qt"));
    Q_Impressao_Boleto_Laser = new platform::Query(frame::DataModule_Library->Data_Base, this);
    Q_Impressao_Boleto_Laser->setObjectName(QStringLiteral("Q_Impressao_Boleto_Laser"));
}

// The lookups run only for a text that holds their tag.
QString TF_eDocImpressaoBoleto::SubstituiNumeroNota(const QString& texto, double titulo)
{
    QString r = texto;
    if (boleto::TemTagDeConsulta(r)) boleto::SubstituiNumeroNota(r, boleto::LeTagsTitulo(frame::Data_Base(), Chave(titulo)).numeroNota);
    return r;
}

QString TF_eDocImpressaoBoleto::SubstituiNumeroPedido(const QString& texto, double titulo)
{
    QString r = texto;
    if (boleto::TemTagDeConsulta(r)) boleto::SubstituiNumeroPedido(r, boleto::LeTagsTitulo(frame::Data_Base(), Chave(titulo)).numeroPedido);
    return r;
}

QString TF_eDocImpressaoBoleto::SubstituiCodigoCliente(const QString& texto, double titulo)
{
    QString r = texto;
    if (boleto::TemTagDeConsulta(r)) {
        const boleto::TagsTitulo tags = boleto::LeTagsTitulo(frame::Data_Base(), Chave(titulo));
        boleto::SubstituiCodigoCliente(r, tags.codigoCliente, tags.codigoAgente);
    }
    return r;
}

QString TF_eDocImpressaoBoleto::SubstituiValorAbatimento(const QString& texto, int opcao, double valor, int opcaoValor)
{
    QString r = texto;
    ObservacaoValorAbatimento = boleto::SubstituiValorAbatimento(r, valor, OpcoesBoleto(opcao, opcaoValor)) ? 1 : 0;
    return r;
}

QString TF_eDocImpressaoBoleto::SubstituiValorMultaTitulo(const QString& texto, double valorMulta)
{
    QString r = texto;
    boleto::SubstituiValorMultaTitulo(r, valorMulta);
    return r;
}

QString TF_eDocImpressaoBoleto::SubstituiDiasProtesto(const QString& texto, int opcao, double dias)
{
    QString r = texto;
    ObservacaoDiasProtesto = boleto::SubstituiDiasProtesto(r, dias, opcao) ? 1 : 0;
    return r;
}

QString TF_eDocImpressaoBoleto::SubstituiMulta(const QString& texto, double valorMulta, double multa)
{
    QString r = texto;
    boleto::SubstituiMulta(r, valorMulta, multa);
    return r;
}

QString TF_eDocImpressaoBoleto::SubstituiMoraDiaria(const QString& texto, double moraDiaria, double percentualMoraDiaria)
{
    QString r = texto;
    boleto::SubstituiMoraDiaria(r, moraDiaria, percentualMoraDiaria);
    return r;
}

QString TF_eDocImpressaoBoleto::SubstituiDesconto(const QString& texto, double valorDesconto, double desconto)
{
    QString r = texto;
    boleto::SubstituiDesconto(r, valorDesconto, desconto);
    return r;
}

QString TF_eDocImpressaoBoleto::SubstituiDataDesconto(const QString& texto, const QString& dataDesconto)
{
    QString r = texto;
    boleto::SubstituiDataDesconto(r, dataDesconto);
    return r;
}

QString TF_eDocImpressaoBoleto::SubstituiDataProtesto(const QString& texto, const QString& dataProtesto)
{
    QString r = texto;
    boleto::SubstituiDataProtesto(r, dataProtesto);
    return r;
}

QString TF_eDocImpressaoBoleto::SubstituiTagsInstrucao(const QString& texto, double titulo, int opcao, int opcaoValor,
                                                       const boleto::ValoresTitulo& valores)
{
    const boleto::InstrucaoPreenchida r =
        boleto::PreencheInstrucaoBoleto(frame::Data_Base(), Chave(titulo), texto, valores, OpcoesBoleto(opcao, opcaoValor));
    ObservacaoValorAbatimento = r.abatimento ? 1 : 0;
    ObservacaoDiasProtesto = r.protesto ? 1 : 0;
    return r.texto;
}

QString TF_eDocImpressaoBoleto::FormataInscricao14(const QString& texto)
{
    return boleto_issuing::FormataInscricao14(texto);
}

QString TF_eDocImpressaoBoleto::GeraNossoNumeroTitulo()
{
    if (!Q_Impressao_Boleto_Laser->active() || Q_Impressao_Boleto_Laser->isEmpty())
        throw platform::Error(QStringLiteral("Não há título para gerar o nosso número!"));
    return GeraNossoNumeroTitulo(Q_Impressao_Boleto_Laser->field(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).asFloat());
}

QString TF_eDocImpressaoBoleto::GeraNossoNumeroTitulo(double sequencialTitulo)
{
    return boleto_issuing::GeraNossoNumeroTitulo(frame::Data_Base(), sequencialTitulo);
}

bool TF_eDocImpressaoBoleto::GravaBoletoGerado(const BoletoGerado& boleto)
{
    boleto_issuing::GravaBoletoGerado(frame::Data_Base(), ID_SERASA_PEFIN_ITEM, boleto);
    return true;
}

bool TF_eDocImpressaoBoleto::BoletoJaGerado(double sequencialTitulo)
{
    return boleto_issuing::BoletoJaGerado(frame::Data_Base(), sequencialTitulo);
}

QString TF_eDocImpressaoBoleto::carregarBoleto(double SequencialTitulo)
{
    return boleto_issuing::carregarBoleto(frame::Data_Base(), SequencialTitulo);
}

QString TF_eDocImpressaoBoleto::NomeArquivoBoletoPadrao(double sequencialTitulo)
{
    return boleto_issuing::NomeArquivoBoletoPadrao(sequencialTitulo);
}

bool TF_eDocImpressaoBoleto::ImprimeBoletoGerado(double SequencialTitulo, bool Visualizar)
{
    try {
        return boleto_issuing::ImprimeBoletoGerado(frame::Data_Base(), SequencialTitulo, Visualizar);
    } catch (const std::exception&) {
        return false;
    }
}

bool TF_eDocImpressaoBoleto::ImprimeBoletosGerados(const QStringList& Boletos)
{
    try {
        ArquivoJuntado = boleto_issuing::ImprimeBoletosGerados(frame::Data_Base(), Boletos, Imprimir);
    } catch (const std::exception&) {
        ArquivoJuntado.clear();
    }
    return !ArquivoJuntado.isEmpty();
}

} // namespace tulva::boleto_issuing
