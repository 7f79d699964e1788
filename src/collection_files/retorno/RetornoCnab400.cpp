// The CNAB 400 importers' reader, driven by a member's description.
#include "collection_files/retorno/RetornoCnab400.h"

#include "platform/Currency.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace tulva::cob::retorno {

QString MensagemNomeArquivo(const LinhaIndice& linha)
{
    // The one member whose refusal names the account beside the bank.
    const bool conta = QStringView(QString::fromUtf8(linha.exportacao)) == u"ex_importa_retorno_cobranca_kobold";
    return QStringLiteral("Nome do arquivo fora do padrão %1.\rVerifique os prefixos e extensões de retorno, "
                          "cadastrados no Banco%2")
        .arg(QString::fromUtf8(linha.fraseArquivo), conta ? QStringLiteral(" ou na Conta.") : QStringLiteral("."));
}

QString MensagemLayout(const LinhaIndice& linha)
{
    return QStringLiteral("Layout \"CNAB240\" não disponível %1").arg(QString::fromUtf8(linha.fraseLayout));
}

QString TextoMotivos(const QString& campo, int ocorrencia, const TabelaMotivos& tabela)
{
    return AcrescentaMotivos({}, campo, 2, ocorrencia, tabela);
}

ImportadorRetorno ImportadorCnab400(const MembroCnab400& membro)
{
    const LinhaIndice& linha = *membro.linha;
    ImportadorRetorno importador;
    importador.mensagemNomeArquivo = MensagemNomeArquivo(linha);
    importador.banco = linha.bancoNome > 0 ? linha.bancoNome : 0; // 0: the return's bank
    importador.bancoTitulos = linha.bancoTitulo > 0 ? linha.bancoTitulo : 0;
    importador.bancosArquivo = membro.bancosArquivo;
    if (importador.bancosArquivo.empty() && membro.bancoDe != 0)
        for (int b : {linha.bancoNome, linha.bancoTitulo, linha.bancoConta, linha.bancoMovimento})
            if (b > 0 && std::find(importador.bancosArquivo.begin(), importador.bancosArquivo.end(), b) ==
                             importador.bancosArquivo.end())
                importador.bancosArquivo.push_back(b);
    importador.mensagensLayout[0] = MensagemLayout(linha);

    if (linha.bancoMovimento == kNenhum && !membro.liquida)
        throw std::logic_error(std::string("Importador ") + linha.exportacao + " sem as ocorrências que liquidam");

    // A member of the 444 variant reads the same positions in lines of 400 or 444 in either
    // layout: a 400-wide line is read as padded.
    const int largura = linha.le444 ? 444 : 400;
    importador.layouts[1] = LayoutCnab400(membro, QStringLiteral("CNAB 400"), largura);
    if (linha.le444) importador.layouts[2] = LayoutCnab400(membro, QStringLiteral("CNAB 444"), largura);
    return importador;
}

LayoutRetorno LayoutCnab400(const MembroCnab400& membro, const QString& nome, int largura)
{
    // The member's rules; the reasons are read into the item before them.
    const auto motivos = std::make_shared<TabelaMotivos>(membro.motivos);
    const RegraItem ajustaMembro = membro.ajusta;
    const auto textoMotivos = membro.textoMotivos;
    const RegraItem ajusta = [motivos, ajustaMembro, textoMotivos](ImportacaoRetorno& f, ItemLido& i) {
        if (textoMotivos) {
            const QString texto = textoMotivos(i, *motivos);
            if (!texto.isNull()) i.item["MOTIVO_REJEICAO"] = texto;
        } else if (!i.valor(QStringLiteral("MOTIVOS")).isNull()) {
            i.item["MOTIVO_REJEICAO"] = TextoMotivos(i.texto(QStringLiteral("MOTIVOS")),
                                                    int(i.numero(QStringLiteral("CODIGO_OCORRENCIA"))), *motivos);
        }
        if (ajustaMembro) ajustaMembro(f, i);
    };
    if (!membro.liquida && !membro.linha) throw std::logic_error("Importador CNAB 400 sem linha nem as ocorrências que liquidam");
    const int bancoMovimento = membro.linha && membro.linha->bancoMovimento > 0 ? membro.linha->bancoMovimento : 0;
    const RegraLiquida liquida = membro.liquida ? membro.liquida : [bancoMovimento](ImportacaoRetorno& f, const ItemLido& i) {
        const int banco = bancoMovimento != 0 ? bancoMovimento : int(f.codigo_banco);
        return f.BuscaInstrucaoBancoLiquida(int(i.numero(QStringLiteral("CODIGO_OCORRENCIA"))), banco) > 0;
    };

    LayoutRetorno l;
    l.nome = nome;
    l.largura = largura;
    l.vaziasPassam = true;
    l.larguraMenor = largura == 400 ? 0 : 400;
    l.cabecalho = membro.cabecalho;
    l.trailer = {{1, "9"}}; // every CNAB 400 file ends with its trailer "9"
    l.bancoDe = membro.bancoDe;
    l.bancoAte = membro.bancoAte;
    l.registros = {
        {"Cabeçalho", membro.cabecalho, Papel::Cabecalho, membro.leituraCabecalho},
        {"Registro de detalhe", membro.detalhe, Papel::Titulo, membro.leituraDetalhe},
    };
    for (const std::vector<Marca>& marcas : membro.outrosDetalhes)
        l.registros.push_back({"Registro de detalhe", marcas, Papel::Titulo, membro.leituraDetalhe});
    // Passed-over records come before the details whose marks they share.
    for (const std::vector<Marca>& marcas : membro.ignorados)
        l.registros.insert(l.registros.begin() + 1, {"Registro ignorado", marcas, Papel::Ignorado, {}});
    l.ajusta = ajusta;
    l.liquida = liquida;
    l.antes = membro.antes;
    l.antesDasBuscas = membro.antesDasBuscas;
    l.segundoNossoNumero = membro.segundoNossoNumero;
    l.trocaNossoNumero = membro.trocaNossoNumero;
    return l;
}

QString AcrescentaMotivos(QString texto, const QString& campo, int largura, int ocorrencia, const TabelaMotivos& tabela)
{
    const QString aparado = campo.trimmed();
    for (qsizetype i = 0; i < aparado.size(); i += largura) {
        const QString codigo = aparado.mid(i, largura).trimmed();
        if (codigo.isEmpty()) continue;
        if (!texto.isEmpty()) texto += QStringLiteral(", ");
        const auto t = tabela.find({ocorrencia, codigo});
        if (t != tabela.end()) texto += t->second;
    }
    return texto;
}

QString TextoMotivoUnico(const QString& campo, int ocorrencia, const TabelaMotivos& tabela)
{
    const auto t = tabela.find({ocorrencia, campo.trimmed()});
    return t != tabela.end() ? t->second : QStringLiteral("");
}

TabelaMotivos TabelaMotivosDe(int ocorrencia, std::span<const MotivoTranscrito> motivos)
{
    TabelaMotivos tabela;
    for (const MotivoTranscrito& m : motivos)
        tabela.emplace(std::pair{ocorrencia, QString::fromUtf16(m.codigo)}, QString::fromUtf16(m.texto));
    return tabela;
}

TabelaMotivos TabelaMotivosDe(std::span<const MotivoDaOcorrencia> motivos)
{
    TabelaMotivos tabela;
    for (const MotivoDaOcorrencia& m : motivos)
        tabela.emplace(std::pair{m.ocorrencia, QString::fromUtf16(m.codigo)}, QString::fromUtf16(m.texto));
    return tabela;
}

QString TextoMotivo(const TabelaMotivos& tabela, int ocorrencia, const QString& codigo)
{
    auto t = tabela.find({ocorrencia, codigo});
    if (t == tabela.end()) t = tabela.find({kTodaOcorrencia, codigo});
    return t != tabela.end() ? t->second : QString();
}

RegraMotivos MotivosDeTodaOcorrencia()
{
    return [](const ItemLido& i, const TabelaMotivos& tabela) {
        const QString texto = TextoMotivos(i.texto(QStringLiteral("MOTIVOS")), kTodaOcorrencia, tabela);
        return texto.isNull() ? QStringLiteral("") : texto; // set, empty, when no code has a text
    };
}

RegraMotivos MotivoUnico(std::function<QString(const QString& aparado)> codigo)
{
    return [codigo = std::move(codigo)](const ItemLido& i, const TabelaMotivos& tabela) {
        const QString aparado = i.texto(QStringLiteral("MOTIVOS")).trimmed();
        const QString c = codigo ? codigo(aparado) : aparado;
        // Not Null: the column is set, empty, when the record gives no reason.
        if (c.isEmpty()) return QStringLiteral("");
        const QString texto = TextoMotivo(tabela, int(i.numero(QStringLiteral("CODIGO_OCORRENCIA"))), c);
        return texto.isNull() ? QStringLiteral("") : texto;
    };
}

void SomaValores(ItemLido& item, const QString& coluna, const QStringList& campos)
{
    platform::Currency soma;
    for (const QString& c : campos) {
        const QVariant v = item.valor(c);
        if (!v.isNull()) soma += v.value<platform::Currency>();
    }
    item.item[coluna] = QVariant::fromValue(soma);
}

const LeituraRegistro& DetalhePadrao400()
{
    static const LeituraRegistro detalhe = {
        {"SEU_NUMERO",        38,  62,  aparado()},
        {"CHAVE_CONTA",       38,  47,  numero(SeInvalido::Zero)},
        {"CHAVE_TITULO",      48,  62,  numero(SeInvalido::Zero)},
        {"CODIGO_OCORRENCIA", 109, 110, numero(SeInvalido::Zero)},
        {"DATA_MOVIMENTO",    111, 116, data("ddMMyy")},
        {"VALOR_PAGO",        254, 266, centavos()},
        {"LINHA",             395, 400, numero(SeInvalido::Zero)},
    };
    return detalhe;
}

QString TextoMotivosConhecidos(const QString& campo, int ocorrencia, const TabelaMotivos& tabela)
{
    const QString aparado = campo.trimmed();
    QString texto = QStringLiteral("");
    for (qsizetype i = 0; i < aparado.size(); i += 2) {
        const QString codigo = aparado.mid(i, 2).trimmed();
        if (codigo.isEmpty()) continue;
        const auto t = tabela.find({ocorrencia, codigo});
        if (t == tabela.end()) continue;
        if (!texto.isEmpty()) texto += QStringLiteral(", ");
        texto += t->second;
    }
    return texto;
}

QString DigitosDoNumero(const QString& texto)
{
    const bool digitos = !texto.isEmpty() &&
                         std::all_of(texto.begin(), texto.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (!digitos) return QStringLiteral("0");
    qsizetype zeros = 0;
    while (zeros < texto.size() - 1 && texto[zeros] == u'0') ++zeros;
    return texto.mid(zeros);
}

void PagoComDespesas(ItemLido& item)
{
    const auto despesa = item.item.valor("VALOR_DESPESA").value<platform::Currency>();
    if (despesa > platform::Currency())
        item.item["VALOR_PAGO"] = QVariant::fromValue(item.item.valor("VALOR_PAGO").value<platform::Currency>() + despesa);
}

RegraLiquida LiquidaNasOcorrencias(std::vector<int> ocorrencias)
{
    return [ocorrencias = std::move(ocorrencias)](ImportacaoRetorno&, const ItemLido& i) {
        const double codigo = i.numero(QStringLiteral("CODIGO_OCORRENCIA"));
        return std::find(ocorrencias.begin(), ocorrencias.end(), codigo) != ocorrencias.end();
    };
}

} // namespace tulva::cob::retorno
