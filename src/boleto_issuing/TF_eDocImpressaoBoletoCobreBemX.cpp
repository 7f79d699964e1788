// The boleto form's routines of the outside boleto engine: the account object configured and
// filled from the title query's current row, and printed (our layer, CobreBemX.h).
#include "boleto_issuing/TF_eDocImpressaoBoleto.h"

#include "boleto/MensagemBoleto.h"
#include "frame/Rotinas.h"
#include "frame/Biblioteca.h"
#include "frame/TDataModule_Library.h"
#include "frame/Texto.h"
#include "platform/Abort.h"
#include "platform/Database.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/Query.h"
#include "platform/Settings.h"

namespace tulva::boleto_issuing {

namespace {

// An invalid QDate formats to an empty string here, which is why the due date is tested for null
// before it is formatted.
QString DataTexto(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

} // namespace

// Neither path returns, so callers put no return or else after a refusal and rely on the value
// they tested from the next line on. The first text travels in the exception, the second appears
// only in the dialog.
void TF_eDocImpressaoBoleto::RecusaCobreBemX(const QString& excecao, const QString& dialogo)
{
    if (ImpressaoBoletoPelaTelaTituloReceber) throw platform::Error(excecao);
    platform::Messages::padrao(dialogo, QMessageBox::Critical);
    platform::abortSilently();
}

void TF_eDocImpressaoBoleto::ImprimeBoletosCobreBemX()
{
    // A new account object for each title: some document and account fields are written only in
    // one branch, so values left from an earlier title must not be carried along.
    CobreBemX = CriaObjetoCobreBemX(QStringLiteral("CobreBemX.ContaCorrente"));
    // The order matters: this step opens Q_AgenciaBoleto, which ConfiguracaoPropriaCobreBemX reads
    // through Preenche and which Preenche then closes. Printing comes last, so a refusal in any
    // earlier step leaves the title unprinted.
    ConfiguraContaCobreBemX();
    PreencheBoletosCobreBemX();
    ConfiguracaoPropriaCobreBemX();
    CobreBemX->ImprimeBoletosSemPreview();
}

// Looks the bank's own receipt HTML up by code. An unknown bank and a bank whose column is null
// both give no row, hence the same empty string, which the caller takes as a choice of the
// standard layout.
QString TF_eDocImpressaoBoleto::BuscaHtmlBoletoCobreBemX(double banco)
{
    platform::Query q(frame::DataModule_Library->Data_Base);
    q.setSql(QStringLiteral("SELECT b.html_boleto_cobrebemx FROM tulva_fin.banco b "
                            "WHERE b.codigo_banco = :BANCO AND b.html_boleto_cobrebemx IS NOT NULL"));
    q.bind(QStringLiteral("BANCO"), banco);
    q.open();
    return q.isEmpty() ? QString() : q.field(QStringLiteral("HTML_BOLETO_COBREBEMX")).asString();
}

void TF_eDocImpressaoBoleto::ConfiguraContaCobreBemX()
{
    platform::Query& q = *Q_Impressao_Boleto_Laser;
    auto campo = [&q](const char* nome) { return q.field(QString::fromLatin1(nome)).value(); };
    ContaCorrenteCobreBemX& conta = *CobreBemX;

    // A company without a parameters row is treated like one with a null path: both reach the
    // refusal below, and no field is read from an empty result.
    const QVariant caminho = Q_ParametrosFinanceiro->isEmpty()
                                 ? QVariant()
                                 : Q_ParametrosFinanceiro->field(QStringLiteral("CAMINHO_IMAGENS_COBREBEMX")).value();
    if (platform::isNull(caminho))
        RecusaCobreBemX(QStringLiteral("É necessário informar o caminho das imagens nos Parâmetros Financeiro!"),
                        QStringLiteral("É necessário informar o caminho das imagens nos Parâmetros Financeiro! "));

    // Closed before binding so that the query runs again for this title's accounts instead of
    // keeping the previous title's row.
    Q_AgenciaBoleto->close();
    Q_AgenciaBoleto->bind(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), campo("SEQ_CONTA_CORRENTE_DEFAULT"));
    // A title without a correspondent account binds 0 instead of null.
    Q_AgenciaBoleto->bind(QStringLiteral("SEQ_CONTA_CORRESPONDENTE"), platform::valueOrZero(campo("SEQ_CONTA_CORRESPONDENTE")));
    Q_AgenciaBoleto->open();
    conta.CodigoAgencia = Q_AgenciaBoleto->field(QStringLiteral("CODIGO_AGENCIA_DEFAULT")).asString();
    const QString digitoAgencia = Q_AgenciaBoleto->field(QStringLiteral("DIGITO_AGENCIA_DEFAULT")).asString();
    // Agency 1234 with digit 5 becomes "1234-5"; with a blank digit it stays "1234", without a
    // dangling hyphen.
    if (!digitoAgencia.trimmed().isEmpty()) conta.CodigoAgencia = conta.CodigoAgencia + u'-' + digitoAgencia;
    conta.NumeroContaCorrente = platform::textOf(campo("CONTA_CORRENTE_DEFAULT")) + u'-'
                                + platform::textOf(campo("DIGITO_CONTA_CORRENTE_DEFAULT"));
    conta.CodigoCedente = platform::textOf(campo("CODIGO_CEDENTE_FORMATADO")).trimmed();
    // These three are the same for every account. The number the title really carries is put on
    // the document by PreencheBoletosCobreBemX, from NumeroBoletoTitulo.
    conta.InicioNossoNumero = QStringLiteral("1");
    conta.FimNossoNumero = QStringLiteral("4");
    conta.ProximoNossoNumero = QStringLiteral("2");

    // The e-mail defaults the object asks for; nothing is ever sent (EnviaEmail 0), and the
    // server, port, credentials and the vendor's image addresses are deployed settings, never
    // logged. An empty port is the SMTP port 25; a port that is no port number stops the run.
    PadroesBoletoEmailCobreBemX& email = conta.PadroesBoleto.PadroesBoletoEmail;
    email.SMTP.Servidor = platform::setting(QStringLiteral("cobrebemx/smtp_servidor")).trimmed();
    const QString porta = platform::setting(QStringLiteral("cobrebemx/smtp_porta")).trimmed();
    // Starts true because an empty setting never reaches toInt. With text, "587" passes, "abc"
    // clears the flag, and "70000" converts but is stopped by the range test.
    bool portaValida = true;
    email.SMTP.Porta = porta.isEmpty() ? 25 : porta.toInt(&portaValida);
    if (!portaValida || email.SMTP.Porta < 1 || email.SMTP.Porta > 65535)
        RecusaCobreBemX(QStringLiteral("A porta SMTP do motor de boletos (cobrebemx/smtp_porta = %1) não é válida").arg(porta),
                        QStringLiteral("A porta SMTP do motor de boletos (cobrebemx/smtp_porta = %1) não é válida!").arg(porta));
    email.SMTP.Usuario = platform::setting(QStringLiteral("cobrebemx/smtp_usuario"));
    email.SMTP.Senha = platform::setting(QStringLiteral("cobrebemx/smtp_senha"));
    email.URLImagensCodigoBarras = platform::setting(QStringLiteral("cobrebemx/url_imagens_codigo_barras"));
    email.URLLogotipo = platform::setting(QStringLiteral("cobrebemx/url_logotipo"));
    email.PadroesEmail.Assunto = QStringLiteral("Boleto de Cobrança");
    email.PadroesEmail.EmailFrom.Endereco = platform::textOf(campo("EMAIL_FINANCEIRO"));
    email.PadroesEmail.EmailFrom.Nome = platform::textOf(campo("NOME_EMPRESA"));
    email.PadroesEmail.FormaEnvio = 0;

    PadroesBoletoImpressoCobreBemX& impresso = conta.PadroesBoleto.PadroesBoletoImpresso;
    CaminhoExe = platform::textOf(caminho);
    // CaminhoExe serves twice, so the order of these lines counts: "C:\img" becomes "C:\img\" and
    // is stored as the image folder, and only then does the file name get appended for the logo.
    if (!CaminhoExe.endsWith(u'\\')) CaminhoExe += u'\\';
    impresso.CaminhoImagensCodigoBarras = CaminhoExe;
    CaminhoExe += QStringLiteral("BannerCBX.gif");
    impresso.ArquivoLogotipo = CaminhoExe;
    impresso.MargemSuperior = 3;
}

// Needs Q_AgenciaBoleto as ConfiguraContaCobreBemX left it. Since Preenche closes that query, a
// second call has to be preceded by a new configuration of the account.
void TF_eDocImpressaoBoleto::ConfiguracaoPropriaCobreBemX()
{
    // The account configuration the engine keeps of its own: the beneficiary side of the
    // system's filling of this title (Q_AgenciaBoleto is still open on its accounts). It comes
    // after the document's checks, so that a refused nosso número is refused as such.
    const boleto::TgbTitulo preenchido = Preenche(0).titulo;
    CopiaConfiguracaoConta(CobreBemX->Configuracao, preenchido);
}

void TF_eDocImpressaoBoleto::PreencheBoletosCobreBemX()
{
    platform::Query& q = *Q_Impressao_Boleto_Laser;
    auto campo = [&q](const char* nome) { return q.field(QString::fromLatin1(nome)).value(); };
    auto texto = [&campo](const char* nome) { return platform::textOf(campo(nome)); };
    // Null amounts and codes are read as 0, so a title without interest, fine or abatement fills
    // zeros.
    auto numero = [&campo](const char* nome) { return platform::valueOrZero(campo(nome)); };
    ContaCorrenteCobreBemX& conta = *CobreBemX;

    // Emptied first so that the object holds just this title's document, even when the same
    // account object is filled again.
    conta.DocumentosCobranca.Clear();
    PadroesBoletoImpressoCobreBemX& impresso = conta.PadroesBoleto.PadroesBoletoImpresso;
    const QString html = BuscaHtmlBoletoCobreBemX(numero("CODIGO_BANCO"));
    if (!html.isEmpty()) {
        impresso.LayoutBoleto = QStringLiteral("PadraoReciboPersonalizado");
        impresso.HTMLReciboPersonalizado = html;
    } else {
        impresso.LayoutBoleto = QStringLiteral("CarnetReciboTopo");
    }

    DocumentoCobrancaCobreBemX& doc = conta.DocumentosCobranca.Add();
    doc.NumeroDocumento = frame::NomeArquivoValido(texto("NUMERO_DOCUMENTO"));
    doc.NomeSacado = texto("NOME_CLIENTE");
    // Both branches read the same column. Only the type "F" goes to the CPF field; every other
    // type, a blank one included, goes to the CNPJ field.
    if (texto("TIPO_INSCRICAO") != u"F") doc.CNPJSacado = texto("CNPJ_CLIENTE");
    else doc.CPFSacado = texto("CNPJ_CLIENTE");
    doc.EnderecoSacado = texto("ENDERECO");
    doc.BairroSacado = texto("BAIRRO");
    doc.CidadeSacado = texto("CIDADE");
    doc.EstadoSacado = texto("UF");
    doc.CepSacado = texto("CEP");
    // Read once, so the document and processing dates agree even if midnight passes during the
    // filling.
    const QDate hoje = QDate::currentDate();
    doc.DataDocumento = DataTexto(hoje);
    if (!platform::isNull(campo("DATA_VENCIMENTO"))) doc.DataVencimento = DataTexto(q.field(QStringLiteral("DATA_VENCIMENTO")).asDate());
    doc.DataProcessamento = DataTexto(hoje);
    doc.ValorDocumento = numero("VALOR");
    // The configured method decides what MORA_DIARIA means: 0.5 is 0.5 percent a day under
    // METODO_C, and an amount of 0.5 a day under any other method.
    if (Calculo_Mora == u"METODO_C") {
        doc.PercentualJurosDiaAtraso = numero("MORA_DIARIA");
    } else {
        doc.ValorJurosDiaAtraso = numero("MORA_DIARIA");
        doc.PercentualJurosDiaAtraso = 0;
    }
    // The fine has its own method setting, and its percentage case is METODO_A, not the METODO_C
    // of the interest above.
    if (Calculo_Multa == u"METODO_A") doc.PercentualMultaAtraso = numero("MULTA");
    else doc.valorMultaAtraso = numero("MULTA");
    doc.ValorOutrosAcrescimos = 0;
    doc.PadroesBoleto.Demonstrativo = QString();

    // The instruction text of the account or the bank, its tags filled for the title with the
    // title's own value (option 0).
    Q_Observacao_Banco->close();
    // The correspondent bank's text takes precedence. Without one the form's Codigo_Banco is used,
    // not the row's column, so that field must already hold this title's bank.
    Q_Observacao_Banco->bind(QStringLiteral("BANCO"),
                             platform::isNull(campo("BANCO_CORRESPONDENTE")) ? Codigo_Banco : numero("BANCO_CORRESPONDENTE"));
    Q_Observacao_Banco->bind(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), campo("SEQ_CONTA_CORRENTE_DEFAULT"));
    Q_Observacao_Banco->open();
    const QVariant observacao = Q_Observacao_Banco->field(QStringLiteral("OBSERVACAO_BOLETO")).value();
    const int opcao = Q_Observacao_Banco->field(QStringLiteral("GERAR_OBS_PADRAO_VARIAVEIS")).asInteger();
    Q_Observacao_Banco->close();
    QString instrucao;
    // Reset here because a null text skips the tag filling that sets it. A 1 left by the previous
    // title would wrongly drop this title's discount below.
    ObservacaoValorAbatimento = 0;
    if (!platform::isNull(observacao)) {
        instrucao = SubstituiTagsInstrucao(platform::textOf(observacao), numero("SEQUENCIAL_TITULO_RECEBER"), opcao, 0,
                                           ValoresTituloAtual());
    }
    doc.PadroesBoleto.InstrucoesCaixa = instrucao;

    // The abatement, unless the instruction text states it already.
    const bool descontoNoBoleto =
        !Q_Parametros->isEmpty()
        && platform::valueOrZero(Q_Parametros->field(QStringLiteral("DESCONTO_ABATIMENTO_BOLETO")).value()) == 1;
    // With the parameter at 1 and an abatement of 50, the discount is 50 if the text did not state
    // it and 0 if it did, so the payer does not see it twice.
    doc.ValorDesconto = descontoNoBoleto && ObservacaoValorAbatimento == 0 ? numero("DESCONTO_ABATIMENTO") : 0;

    EnderecoEmailCobreBemX& endereco = doc.EnderecosEmailSacado.Add();
    endereco.Nome = doc.NomeSacado;
    endereco.Endereco = QString();
    doc.ControleProcessamentoDocumento.Imprime = 0;
    doc.ControleProcessamentoDocumento.EnviaEmail = 0;
    doc.ControleProcessamentoDocumento.GravaRemessa = 0;

    doc.NossoNumero = NumeroBoletoTitulo;
    // The comparison amounts to "not longer than the mask": with a mask of 10, a number of 10
    // characters sets the flag and one of 11 leaves it untouched. An empty number is left to the
    // refusal below.
    if (!doc.NossoNumero.isEmpty() && doc.NossoNumero.size() < conta.MascaraNossoNumero + 1) doc.CalculaDacNossoNumero = true;

    // A nosso número that is no number ends the run with the number-conversion error.
    const QString erro = QStringLiteral("Nosso Número em branco ou Inválido (") + doc.NossoNumero + u')';
    // Tested before the conversion, so that an empty number gets this message and not the
    // conversion error.
    if (doc.NossoNumero.isEmpty()) RecusaCobreBemX(erro, erro);
    const std::optional<double> valor = platform::parseDecimal(doc.NossoNumero.trimmed());
    if (!valor)
        throw platform::Error(QStringLiteral("'%1' não é um valor numérico válido").arg(doc.NossoNumero));
    // A number made only of zeros, such as "000", converts correctly but is refused like an empty
    // one.
    if (*valor == 0) RecusaCobreBemX(erro, erro);
}

} // namespace tulva::boleto_issuing
