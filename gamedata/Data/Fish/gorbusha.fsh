# Горбуша (Oncorhynchus gorbuscha)
system name:gorbusha
name:Горбуша
caught name:горбушу
maximal weight:3000
minimal weight:800
maximal depth:500
minimal depth:60
favourite depth:bottom-45:center-60:top-50
filter:2
status:1
force:7
endurance:260
accuracy:10
day activity:80
night activity:20
price:6
rate:100
valuable weight:1000
power:55
experience:2
exp rate:60
<!nsd
Икра:97:bio
Червь:40:bio
blesna m:85:vertush
blesna b:80:vertush
blesna m:90:kolebl
blesna b:95:kolebl
nsd!>
<!bit
rezkiy
utop
!bit>
<!pr
!pr>
end!Version-1.5
